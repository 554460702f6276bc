#include "Folders.h"

#include "WideNames.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#endif

namespace platform {

#ifdef _WIN32

namespace {

// The longest name of one file or folder that NTFS and FAT take, in UTF-16 units.
constexpr std::size_t kLongestName = 255;

}  // namespace

FileKind KindOf(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileKind::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return FileKind::Other;
    return FileKind::RegularFile;
}

bool IsSymbolicLink(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool IsMissing(const std::string& path)
{
    if (GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        return false;
    // Windows says "not found" below a file as well, and Wine for a name longer
    // than any file system takes: only a folder, or the root, above the first
    // missing part makes the name missing, and only a name that could exist.
    const std::size_t slash = path.find_last_of("\\/");
    if (Wide(slash == std::string::npos ? path : path.substr(slash + 1)).size() > kLongestName)
        return false;
    if (slash == std::string::npos || slash == 0 || (slash == 2 && path[1] == ':'))
        return true;
    const std::string parent = path.substr(0, slash);
    return KindOf(parent) == FileKind::Folder || IsMissing(parent);
}

std::optional<NameKind> ExactNameIn(const std::string& folder, const std::string& name)
{
    // The system matches names whatever their case (and a pattern as a pattern): it names what it found.
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(folder + "\\" + name).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    if (Wide(name) != found.cFileName)
        return std::nullopt;
    const DWORD attributes = found.dwFileAttributes;
    const FileKind kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder
                          : (attributes & FILE_ATTRIBUTE_DEVICE)  ? FileKind::Other
                                                                  : FileKind::RegularFile;
    return NameKind{kind, (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0};
}

std::optional<std::vector<std::string>> FolderEntries(const std::string& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::vector<std::string> names;
    do {
        const std::wstring name = found.cFileName;
        // A name the code page cannot write is left out: no stored name can be it.
        const auto narrow = Narrow(name);
        if (name != L"." && name != L".." && narrow)
            names.push_back(*narrow);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::string ResolvedPath(const std::string& path)
{
    const std::wstring wide = Wide(path);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return std::string();
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    const auto narrow = Narrow(full);
    return !narrow || KindOf(*narrow) == FileKind::Missing ? std::string() : *narrow;
}

#else

FileKind KindOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return FileKind::Missing;
    if (S_ISREG(info.st_mode))
        return FileKind::RegularFile;
    if (S_ISDIR(info.st_mode))
        return FileKind::Folder;
    return FileKind::Other;
}

bool IsSymbolicLink(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsMissing(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::optional<NameKind> ExactNameIn(const std::string& folder, const std::string& name)
{
    struct stat info {};
    if (::lstat((folder + '/' + name).c_str(), &info) != 0)
        return std::nullopt;
    const FileKind kind = S_ISREG(info.st_mode) ? FileKind::RegularFile
                          : S_ISDIR(info.st_mode) ? FileKind::Folder
                                                  : FileKind::Other;
    return NameKind{kind, S_ISLNK(info.st_mode)};
}

std::optional<std::vector<std::string>> FolderEntries(const std::string& folder)
{
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    return names;
}

std::string ResolvedPath(const std::string& path)
{
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

#endif

}  // namespace platform
