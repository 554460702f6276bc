#include "PlayerScreenPlaces.h"

#include "Controls.h"

std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, Places places)
{
    std::array<QToolButton*, 10> buttons;
    for (int k = 0; k < 10; ++k)
        buttons[k] = MakeFlatButton(parent, PlaceOf(places, kSBNames[k]));
    return buttons;
}
