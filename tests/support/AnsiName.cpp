#include "AnsiName.h"

#ifdef _WIN32
#include <windows.h>

std::string AnsiName()
{
    // The euro sign first: its windows-1252 byte 0x80 is where a conversion
    // that takes bytes for Latin-1 goes wrong.
    for (const wchar_t* candidate : {L"\u20AC", L"\u0436", L"\u03B1", L"\u015F", L"\u05D0", L"\u0627", L"\u30A2"}) {
        char bytes[8];
        BOOL replaced = FALSE;
        const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, candidate, 1, bytes, sizeof bytes,
                                               nullptr, &replaced);
        if (length > 0 && !replaced)
            return "Caf" + std::string(bytes, static_cast<std::size_t>(length));
    }
    return std::string();
}

std::filesystem::path FileSystemPath(const std::string& bytes)
{
    std::wstring wide(bytes.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

#else

std::string AnsiName()
{
    return "Caf\xE2\x82\xAC";
}

std::filesystem::path FileSystemPath(const std::string& bytes)
{
    return bytes;
}

#endif
