#include "ApplyColourScheme.h"

#include "ColourText.h"
#include "TextCut.h"

std::optional<std::string> ApplyColourScheme(const ColourScheme& scheme, const ColourPainters& paint)
{
    const ColourScheme defaults = DefaultColourScheme();
    const struct {
        const std::string& text;
        const std::string& defaultText;
        const PaintColour& paint;
    } fields[] = {
        {scheme.ButtonFontColour, defaults.ButtonFontColour, paint.buttonFont},
        {scheme.BackgroundColour, defaults.BackgroundColour, paint.background},
        {scheme.DescriptionBoxColour, defaults.DescriptionBoxColour, paint.descriptionBox},
        {scheme.PathBoxColour, defaults.PathBoxColour, paint.pathBox},
        {scheme.DescriptionFontColour, defaults.DescriptionFontColour, paint.descriptionFont},
        {scheme.PathFontColour, defaults.PathFontColour, paint.pathFont},
    };
    for (const auto& field : fields) {
        if (IsBlank(field.text))
            continue;
        // The stored text, not a trimmed copy: a blank next to a name is an error.
        std::optional<ColourValue> value = TextToColour(field.text);
        if (!value)
            return NotAnIntegerMessage(field.text);
        if (*value == kDefaultColour)
            value = TextToColour(field.defaultText);
        field.paint(*value);
    }
    return std::nullopt;
}

ColourScheme PlayerColourScheme(const ColourScheme& scheme)
{
    ColourScheme player = scheme;
    const ColourScheme defaults = DefaultColourScheme();
    for (auto field : {&ColourScheme::BackgroundColour, &ColourScheme::DescriptionBoxColour,
                       &ColourScheme::PathBoxColour, &ColourScheme::ButtonFontColour,
                       &ColourScheme::DescriptionFontColour, &ColourScheme::PathFontColour})
        if (IsBlank(player.*field) || !TextToColour(player.*field))
            player.*field = defaults.*field;
    return player;
}
