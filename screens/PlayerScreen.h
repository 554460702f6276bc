// Where the parts of the player's screen lie, from its top-left corner. The
// player shows its main menu and each section on the same screen; the Section
// editor, the Colour editor's sample and the menu preview are that screen at
// an offset.
#pragma once

#include <array>

struct ScreenRect {
    int x;
    int y;
    int width;
    int height;
};

namespace player_screen {

inline constexpr ScreenRect kBackground{0, 0, 492, 247};
inline constexpr ScreenRect kFrame{9, 8, 477, 167};  // around the ten buttons
inline constexpr ScreenRect kDescription{9, 182, 390, 41};
inline constexpr ScreenRect kStrip{9, 232, 390, 15};  // the main menu's title strip, a section's path box
inline constexpr ScreenRect kBrowse{403, 182, 83, 17};
inline constexpr ScreenRect kExit{403, 206, 83, 27};  // Exit on the main menu, Back on a section

// The ten buttons in two columns of five; the rows are not evenly spaced.
constexpr std::array<ScreenRect, 10> Buttons()
{
    constexpr int kRowOffsets[] = {0, 34, 63, 96, 128};
    constexpr int kRowHeights[] = {25, 24, 25, 24, 25};
    std::array<ScreenRect, 10> buttons{};
    for (int k = 0; k < 10; ++k) {
        const int row = k % 5;
        buttons[k] = k < 5 ? ScreenRect{17, 16 + kRowOffsets[row], 220, kRowHeights[row]}
                           : ScreenRect{253, 16 + kRowOffsets[row], 221, kRowHeights[row]};
    }
    return buttons;
}

}  // namespace player_screen
