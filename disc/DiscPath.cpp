#include "DiscPath.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Folders.h"
#include "Platform.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldedAsWindows(x) == FoldedAsWindows(y); });
}

// The name in the folder that the part names, spelt as on disk: itself if it
// is there, else the first, in byte order, that differs only in the case of its
// letters. A folder that cannot be listed can still be passed through.
std::string NameInFolder(const std::string& folder, std::string_view part)
{
    auto names = platform::FolderEntries(folder);
    if (!names) {
        const bool there = platform::KindOf(folder + platform::kSeparator + std::string(part)) != platform::FileKind::Missing;
        return there ? std::string(part) : std::string();
    }
    if (std::find(names->begin(), names->end(), part) != names->end())
        return std::string(part);
    std::sort(names->begin(), names->end());
    auto match = std::find_if(names->begin(), names->end(), [part](const std::string& name) { return SameIgnoringCase(name, part); });
    return match == names->end() ? std::string() : *match;
}

bool Below(const std::string& resolved, const std::string& folder)
{
    return !folder.empty() && resolved.size() > folder.size() && resolved.compare(0, folder.size(), folder) == 0
        && (resolved[folder.size()] == platform::kSeparator || folder.back() == platform::kSeparator);
}

}  // namespace

std::vector<std::string_view> PathParts(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            std::string_view part = path.substr(start, i - start);
            if (!part.empty() && part != ".")
                parts.push_back(part);
            start = i + 1;
        }
    }
    return parts;
}

DiscFinder::DiscFinder(std::string discFolder)
    : discFolder_(std::move(discFolder)),
      resolvedDisc_(platform::ResolvedPath(discFolder_)),
      discKind_(platform::KindOf(discFolder_))
{
}

std::string DiscFinder::Resolved(const std::string& path) const
{
#ifdef _WIN32
    // Windows drops a name's trailing dots and spaces as it makes a path whole.
    return platform::ResolvedPath(path);
#else
    // Names that are no link lead where they say: only the disc folder's own path needed resolving.
    return resolvedDisc_ + path.substr(discFolder_.size());
#endif
}

DiscFile DiscFinder::Find(std::string_view storedPath) const
{
    if (storedPath.empty())
        return {DiscLookup::EmptyPath, {}};
    const auto parts = PathParts(storedPath);
    if (std::find(parts.begin(), parts.end(), "..") != parts.end())
        return {DiscLookup::LeadsOut, {}};

    std::string path = discFolder_;
    platform::FileKind kind = discKind_;
    bool throughLink = false;
    for (std::string_view part : parts) {
        if (kind != platform::FileKind::Folder)
            return {DiscLookup::NotFound, {}};
        // The common case, a name stored as it is spelt, needs no listing.
        std::string name(part);
        std::optional<platform::NameKind> found = platform::ExactNameIn(path, name);
        if (!found) {
            name = NameInFolder(path, part);
            if (name.empty())
                return {DiscLookup::NotFound, {}};
            found = platform::ExactNameIn(path, name);
        }
        path += platform::kSeparator + name;
        const bool link = found ? found->link : platform::IsSymbolicLink(path);
        throughLink = throughLink || link;
        kind = found && !link ? found->kind : platform::KindOf(path);
    }
    const std::string resolved = throughLink                        ? platform::ResolvedPath(path)
                                 : kind == platform::FileKind::Missing ? std::string()
                                                                     : Resolved(path);
    if (!Below(resolved, resolvedDisc_))
        return {parts.empty() ? DiscLookup::NotAFile : DiscLookup::LeadsOut, {}};
    if (kind != platform::FileKind::RegularFile)
        return {DiscLookup::NotAFile, {}};
    return {DiscLookup::Found, path};
}

DiscFile FindOnDisc(const std::string& discFolder, std::string_view storedPath)
{
    return DiscFinder(discFolder).Find(storedPath);
}
