// The ten entry buttons of the player's screen, laid out as the player shows
// them; the Section editor, the Colour editor's sample and the menu preview
// share the layout.
#pragma once

#include <QPoint>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "Places.h"

namespace entry_buttons {

// The rows are not evenly spaced on the player's screen.
inline constexpr int kRowOffsets[] = {0, 34, 63, 96, 128};
inline constexpr int kRowHeights[] = {25, 24, 25, 24, 25};
inline constexpr int kRightColumnOffset = 236;

}  // namespace entry_buttons

// The rows of SB1 … SB10 for a window's table: two columns of five, the first
// button's top-left corner at `first`.
constexpr std::array<Place, 10> EntryButtonPlaces(QPoint first)
{
    using namespace entry_buttons;
    std::array<Place, 10> places{};
    for (int k = 0; k < 10; ++k) {
        const int row = k % 5;
        const int top = first.y() + kRowOffsets[row];
        places[k] = {kSBNames[k], k < 5 ? QRect(first.x(), top, 220, kRowHeights[row])
                                        : QRect(first.x() + kRightColumnOffset, top, 221, kRowHeights[row])};
    }
    return places;
}

// The ten flat buttons at their rows of the window's table.
std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, Places places);
