// Painting the Colour editor's sample screen from the scheme, through six
// operations that the window supplies; nothing here knows a widget.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ColourNames.h"
#include "ColourScheme.h"

using PaintColour = std::function<void(ColourValue)>;

struct ColourPainters {
    PaintColour background;       // the sample's background shape
    PaintColour descriptionBox;   // the description box's background
    PaintColour pathBox;          // the path box's background
    PaintColour buttonFont;       // the text of the ten sample buttons, Browse and Exit
    PaintColour descriptionFont;  // the description box's text
    PaintColour pathFont;         // the path box's text
};

// Paints every field whose text is not blank, button font first. "clDefault"
// paints as the field's colour in the default scheme. Stops at the first text
// that is no colour and returns its error text; the fields before it stay painted.
[[nodiscard]] std::optional<std::string> ApplyColourScheme(const ColourScheme& scheme, const ColourPainters& paint);

// The scheme as the player paints its screens: a field that is blank or no
// colour gets the default scheme's text for it, so every field paints.
ColourScheme PlayerColourScheme(const ColourScheme& scheme);
