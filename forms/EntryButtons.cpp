#include "EntryButtons.h"

#include "Controls.h"

namespace {

// The rows are not evenly spaced on the player's screen.
constexpr int kRowOffsets[] = {0, 34, 63, 96, 128};
constexpr int kRowHeights[] = {25, 24, 25, 24, 25};
constexpr int kRightColumnOffset = 236;

}  // namespace

std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, QPoint first)
{
    std::array<QToolButton*, 10> buttons;
    for (int k = 0; k < 10; ++k) {
        const int row = k % 5;
        const int top = first.y() + kRowOffsets[row];
        const QRect place = k < 5 ? QRect(first.x(), top, 220, kRowHeights[row])
                                  : QRect(first.x() + kRightColumnOffset, top, 221, kRowHeights[row]);
        buttons[k] = MakeFlatButton(parent, place);
    }
    return buttons;
}
