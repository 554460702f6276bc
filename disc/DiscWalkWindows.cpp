#include "DiscWalk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

void Walk(const std::filesystem::path& folder, WalkVisitor& visitor)
{
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        if (visitor.Stopped())
            break;
        const std::string name = entry.path().filename().string();
        const auto status = entry.symlink_status(error);
        // A name past the system's path limit cannot be looked at here; the check names the path as too long.
        if (error)
            continue;
        if (std::filesystem::is_symlink(status)) {
            visitor.Visit(name, WalkKind::Link, 0);
        } else if (std::filesystem::is_directory(status)) {
            if (visitor.Visit(name, WalkKind::Folder, 0)) {
                Walk(entry.path(), visitor);
                visitor.Leave();
            }
        } else if (std::filesystem::is_regular_file(status)) {
            const auto size = entry.file_size(error);
            visitor.Visit(name, error ? WalkKind::Unreadable : WalkKind::File, error ? 0 : size);
        } else {
            visitor.Visit(name, WalkKind::Special, 0);
        }
    }
}

}  // namespace

void WalkFolder(const std::string& folder, WalkVisitor& visitor)
{
    Walk(std::filesystem::path(folder), visitor);
}
