// The ten entry buttons of the player's screen, laid out as the player shows
// them; the Section editor and the Colour editor's sample share the layout.
#pragma once

#include <QToolButton>
#include <QWidget>
#include <array>

#include "Places.h"

namespace entry_buttons {

// The rows are not evenly spaced on the player's screen.
inline constexpr int kRowOffsets[] = {0, 34, 63, 96, 128};
inline constexpr int kRowHeights[] = {25, 24, 25, 24, 25};

}  // namespace entry_buttons

// The rows of SB1 … SB10 for a window's table: two columns of five, the first
// row's top at `top`.
constexpr std::array<Place, 10> EntryButtonPlaces(int top)
{
    using namespace entry_buttons;
    std::array<Place, 10> places{};
    for (int k = 0; k < 10; ++k) {
        const int row = k % 5;
        places[k] = {kSBNames[k], k < 5 ? QRect(25, top + kRowOffsets[row], 220, kRowHeights[row])
                                        : QRect(261, top + kRowOffsets[row], 221, kRowHeights[row])};
    }
    return places;
}

// The ten flat buttons at their rows of the window's table.
std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, Places places);
