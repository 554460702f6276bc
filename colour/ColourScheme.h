// The six colours of the player's screens, each held as its colour text.
#pragma once

#include <string>

struct ColourScheme {
    std::string BackgroundColour;
    std::string DescriptionBoxColour;
    std::string PathBoxColour;
    std::string ButtonFontColour;
    std::string DescriptionFontColour;
    std::string PathFontColour;

    bool operator==(const ColourScheme&) const = default;
};

// The scheme that the Default command sets.
ColourScheme DefaultColourScheme();
