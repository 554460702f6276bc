#include "DiscRoot.h"

#include <windows.h>

#include <optional>

#include "Platform.h"
#include "WideNames.h"

namespace {

bool HoldsTheProject(const std::string& folder)
{
    std::string file = folder;
    if (file.empty() || file.back() != '\\')
        file += '\\';
    return platform::ReadOnlyFile::Open(file + "Autorun\\Autorun.auf").has_value();
}

std::wstring ProgrammeFolder()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    const std::size_t cut = name.find_last_of(L'\\');
    name.resize(cut == std::wstring::npos ? 0 : cut);
    return name;
}

}  // namespace

std::string FindDiscRoot()
{
    if (const std::optional<std::string> current = platform::CurrentDirectory(); current && HoldsTheProject(*current))
        return *current;
    // Walked up in wide characters: in a double-byte code page a trail byte may be a backslash.
    const std::wstring own = ProgrammeFolder();
    const std::string fallback = platform::Narrow(own).value_or(".");
    for (std::wstring folder = own; !folder.empty();) {
        if (const std::optional<std::string> narrow = platform::Narrow(folder); narrow && HoldsTheProject(*narrow))
            return *narrow;
        const std::size_t cut = folder.find_last_of(L'\\');
        // "D:" is a drive's root; "\\server\share" stops at the share.
        if (cut == std::wstring::npos || cut < 2)
            break;
        folder.resize(cut);
    }
    return fallback;
}
