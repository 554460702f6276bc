#include "EntryButtons.h"

#include "Controls.h"

namespace {

// The rows are not evenly spaced on the player's screen.
constexpr int kRowOffsets[] = {0, 34, 63, 96, 128};
constexpr int kRowHeights[] = {25, 24, 25, 24, 25};

}  // namespace

std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, int top)
{
    std::array<QToolButton*, 10> buttons;
    for (int k = 0; k < 10; ++k) {
        const int row = k % 5;
        const QRect place = k < 5 ? QRect(25, top + kRowOffsets[row], 220, kRowHeights[row])
                                  : QRect(261, top + kRowOffsets[row], 221, kRowHeights[row]);
        buttons[k] = MakeFlatButton(parent, place);
    }
    return buttons;
}
