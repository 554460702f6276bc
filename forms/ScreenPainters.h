// The six colours painted on a player's screen as its controls show them:
// the Colour editor's sample and the menu preview paint the same way.
#pragma once

#include <QLabel>
#include <QToolButton>
#include <array>

#include "ApplyColourScheme.h"
#include "Controls.h"

struct PlayerScreenParts {
    Shape* background;
    std::array<QToolButton*, 10> buttons;
    QLabel* descriptionBox;
    QLabel* pathBox;  // the strip under the description box
    QToolButton* browse;
    QToolButton* exit;  // the exit or back button
};

// Button font paints the ten buttons, then Browse, then Exit.
ColourPainters ScreenPainters(const PlayerScreenParts& screen);
