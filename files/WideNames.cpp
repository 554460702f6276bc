#include "WideNames.h"

#ifdef _WIN32
#include <windows.h>

namespace platform {

std::wstring Wide(const std::string& bytes)
{
    const int length = static_cast<int>(bytes.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::optional<std::string> Narrow(const std::wstring& wide)
{
    const int length = static_cast<int>(wide.size());
    // UTF-8 writes every character and takes neither the flag nor the question.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL substituted = FALSE;
    BOOL* asked = utf8 ? nullptr : &substituted;
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, flags, wide.data(), length, nullptr, 0,
                                                                   nullptr, asked)),
                      '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        asked);
    if (substituted)
        return std::nullopt;
    return bytes;
}

}  // namespace platform
#endif
