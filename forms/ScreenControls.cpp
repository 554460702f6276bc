#include "ScreenControls.h"

#include "Fonts.h"

PlayerScreenParts MakePlayerScreen(QWidget* parent, Places places, const PlayerScreenNames& names)
{
    PlayerScreenParts screen;
    screen.background = new Shape(parent, PlaceOf(places, names.background));
    screen.frame = new Shape(parent, PlaceOf(places, names.frame));
    for (int k = 0; k < 10; ++k)
        screen.buttons[k] = MakeFlatButton(parent, PlaceOf(places, kSBNames[k]));

    QFont bold = parent->font();
    bold.setBold(true);
    screen.description = MakeStaticText(parent, PlaceOf(places, names.description));
    screen.description->setFont(bold);
    screen.strip = MakeStaticText(parent, PlaceOf(places, names.strip));
    screen.strip->setFont(bold);
    screen.strip->setWordWrap(false);  // one line: a path shows from its start
    screen.browse = MakeFlatButton(parent, PlaceOf(places, names.browse));
    screen.browse->setFont(Tahoma(9, true));
    screen.exit = MakeFlatButton(parent, PlaceOf(places, names.exit));
    screen.exit->setFont(Tahoma(13, true));
    return screen;
}
