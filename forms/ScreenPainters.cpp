#include "ScreenPainters.h"

#include "PaintedColour.h"

ColourPainters ScreenPainters(const PlayerScreenParts& screen)
{
    return {
        [screen](ColourValue value) { screen.background->SetFill(PaintedColour(value)); },
        [screen](ColourValue value) { SetBackground(screen.descriptionBox, PaintedColour(value)); },
        [screen](ColourValue value) { SetBackground(screen.pathBox, PaintedColour(value)); },
        [screen](ColourValue value) {
            const QColor colour = PaintedColour(value);
            for (QToolButton* button : screen.buttons)
                SetTextColour(button, colour);
            SetTextColour(screen.browse, colour);
            SetTextColour(screen.exit, colour);
        },
        [screen](ColourValue value) { SetTextColour(screen.descriptionBox, PaintedColour(value)); },
        [screen](ColourValue value) { SetTextColour(screen.pathBox, PaintedColour(value)); },
    };
}
