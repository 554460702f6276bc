#include "DiscWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Whether this user may read the file, from its mode alone (the look-up made
// anyway for the size): ACLs aside, as the system decides.
bool Readable(const struct stat& info)
{
    static const uid_t user = ::geteuid();
    static const std::vector<gid_t> groups = [] {
        std::vector<gid_t> all(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        all.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(all.size()), all.data()), 0)));
        all.push_back(::getegid());
        return all;
    }();
    if (user == 0)
        return true;
    if (info.st_uid == user)
        return (info.st_mode & S_IRUSR) != 0;
    if (std::find(groups.begin(), groups.end(), info.st_gid) != groups.end())
        return (info.st_mode & S_IRGRP) != 0;
    return (info.st_mode & S_IROTH) != 0;
}

WalkKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return WalkKind::File;
    if (S_ISDIR(mode))
        return WalkKind::Folder;
    if (S_ISLNK(mode))
        return WalkKind::Link;
    return WalkKind::Special;
}

WalkKind KindOfEntry(unsigned char type)
{
    switch (type) {
    case DT_REG: return WalkKind::File;
    case DT_DIR: return WalkKind::Folder;
    case DT_LNK: return WalkKind::Link;
    default: return WalkKind::Special;
    }
}

// Takes the folder's handle and closes it.
void Walk(int folder, WalkVisitor& visitor)
{
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    std::vector<std::pair<std::string, unsigned char>> entries;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            entries.emplace_back(name, entry->d_type);
    }
    std::sort(entries.begin(), entries.end());
    const int handle = ::dirfd(listing);
    for (const auto& [name, type] : entries) {
        if (visitor.Stopped())
            break;
        WalkKind kind = KindOfEntry(type);
        std::uint64_t size = 0;
        // The listing names the kind on most file systems; the look-up is for a file's size, or the kind where it does not.
        if (type == DT_REG || type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(handle, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                kind = WalkKind::Unreadable;
            } else {
                kind = KindOfMode(info.st_mode);
                size = static_cast<std::uint64_t>(info.st_size);
                if (kind == WalkKind::File && !Readable(info))
                    kind = WalkKind::Unreadable;
            }
        }
        if (kind != WalkKind::Folder) {
            visitor.Visit(name, kind, size);
            continue;
        }
        const int inner = ::openat(handle, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) {
            visitor.Visit(name, WalkKind::Unreadable, 0);
        } else if (visitor.Visit(name, WalkKind::Folder, 0)) {
            Walk(inner, visitor);
            visitor.Leave();
        } else {
            ::close(inner);
        }
    }
    ::closedir(listing);
}

}  // namespace

void WalkFolder(const std::string& folder, WalkVisitor& visitor)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0)
        Walk(handle, visitor);
}
