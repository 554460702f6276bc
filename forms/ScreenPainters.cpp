#include "ScreenPainters.h"

#include "PaintedColour.h"

ColourPainters ScreenPainters(const PlayerScreenParts& screen)
{
    return {
        [screen](ColourValue value) { screen.background->SetFill(PaintedColour(value)); },
        [screen](ColourValue value) { SetBackground(screen.description, PaintedColour(value)); },
        [screen](ColourValue value) { SetBackground(screen.strip, PaintedColour(value)); },
        [screen](ColourValue value) {
            const QColor colour = PaintedColour(value);
            for (QToolButton* button : screen.buttons)
                SetTextColour(button, colour);
            SetTextColour(screen.browse, colour);
            SetTextColour(screen.exit, colour);
        },
        [screen](ColourValue value) { SetTextColour(screen.description, PaintedColour(value)); },
        [screen](ColourValue value) { SetTextColour(screen.strip, PaintedColour(value)); },
    };
}
