#include "DiscWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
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

using Entries = std::vector<std::pair<std::string, unsigned char>>;

void Keep(std::string_view name, unsigned char type, Entries& entries)
{
    if (name != "." && name != "..")
        entries.emplace_back(name, type);
}

#ifdef __linux__
// The names and kinds of the folder, read straight into buffer: a DIR would
// cost every folder three more calls of the system (fstat and two fcntl).
bool List(int folder, std::vector<char>& buffer, Entries& entries)
{
    for (;;) {
        const ssize_t got = ::getdents64(folder, buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
            Keep(entry->d_name, entry->d_type, entries);
            at += entry->d_reclen;
        }
    }
}
#else
bool List(int folder, std::vector<char>&, Entries& entries)
{
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing)
        return false;
    while (const dirent* entry = ::readdir(listing))
        Keep(entry->d_name, entry->d_type, entries);
    ::closedir(listing);
    return true;
}
#endif

// Takes the folder's handle and closes it. buffer is the listing's, for one folder at a time.
void Walk(int handle, std::vector<char>& buffer, WalkVisitor& visitor)
{
    Entries entries;
    if (!List(handle, buffer, entries)) {
        ::close(handle);
        return;
    }
    std::sort(entries.begin(), entries.end());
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
            Walk(inner, buffer, visitor);
            visitor.Leave();
        } else {
            ::close(inner);
        }
    }
    ::close(handle);
}

}  // namespace

void WalkFolder(const std::string& folder, WalkVisitor& visitor)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        std::vector<char> buffer(32 * 1024);
        Walk(handle, buffer, visitor);
    }
}
