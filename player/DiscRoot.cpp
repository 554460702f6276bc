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

}  // namespace

std::string FindDiscRoot()
{
    if (const std::optional<std::string> current = platform::CurrentDirectory(); current && HoldsTheProject(*current))
        return *current;
    // Walked up in wide characters: in a double-byte code page a trail byte may be a backslash.
    const std::string fallback = platform::ProgramFolder().value_or(".");
    for (std::wstring folder = platform::Wide(fallback); !folder.empty();) {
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
