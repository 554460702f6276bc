// The six colours painted on a player's screen as its controls show them:
// the Colour editor's sample and the menu preview paint the same way.
#pragma once

#include "ApplyColourScheme.h"
#include "ScreenControls.h"

// Button font paints the ten buttons, then Browse, then Exit.
ColourPainters ScreenPainters(const PlayerScreenParts& screen);
