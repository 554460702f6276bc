#include "TextOutput.h"

#include "AnsiCodePage.h"

#include <algorithm>

#include <io.h>
#include <windows.h>

namespace {

// False, with nothing written, when handle is no console.
bool WriteToConsole(HANDLE handle, const QString& text)
{
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        return false;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    for (qsizetype done = 0; done < text.size();) {
        DWORD written = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<qsizetype>(text.size() - done, 0x4000));
        if (!WriteConsoleW(handle, wide + done, wanted, &written, nullptr) || written == 0)
            break;  // as a failed write to a file: what is lost is lost
        done += written;
    }
    return true;
}

}  // namespace

void WriteLine(std::FILE* stream, const QString& text)
{
    const QString line = text + QLatin1Char('\n');
    // What the stream holds goes first, so that the lines keep their order.
    std::fflush(stream);
    if (!WriteToConsole(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), line))
        std::fputs(AnsiCodePage::ForSystem().ToBytes(line).c_str(), stream);  // "?", not a look-alike
}

bool IsTerminal(std::FILE* stream)
{
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}
