// Varnadel's player: the menu of a disc made with Varnadel, started from the
// disc's autorun.inf or by a double click.
#include <windows.h>

#include "DiscRoot.h"
#include "PlayerWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    if (!OpenPlayerWindow(instance, FindDiscRoot(), show))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
