#include "ReplaceFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "WideNames.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

ReplaceSeam& ReplaceSeamForTesting()
{
    static ReplaceSeam seam;
    return seam;
}

namespace {

// Names already taken are passed over; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

std::error_code Injected(ReplaceStep step)
{
    const ReplaceSeam& seam = ReplaceSeamForTesting();
    return seam.failingStep == step ? seam.error : std::error_code();
}

std::string GenericReason(int error)
{
    return std::generic_category().message(error);
}

// The end of a temporary name: eight of these, told from the rest by a dot.
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryLetterCount = 8;

// A name no other save of the file uses: each copy of the program, and each
// save, has a file of its own. The leading dot hides it; the player never reads it.
std::string TemporaryName(const std::string& targetName)
{
    ReplaceSeam& seam = ReplaceSeamForTesting();
    if (!seam.temporaryNames.empty()) {
        std::string name = seam.temporaryNames.front();
        seam.temporaryNames.pop_front();
        return name;
    }
    thread_local std::mt19937_64 random(
        std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string name = "." + targetName + ".";
    for (std::size_t i = 0; i < kTemporaryLetterCount; ++i)
        name += kTemporaryLetters[random() % kTemporaryLetters.size()];
    return name;
}

// What is wrong with the temporary file is said as such, not as the target's fault.
std::string TemporaryReason(const std::string& temporary, const std::string& reason)
{
    return "the temporary file \"" + temporary + "\" beside it could not be made: " + reason;
}

// A write in place that failed has overwritten part of the old file.
std::string InPlaceReason(const std::string& reason)
{
    return reason + " (it was written in place, and may now be incomplete)";
}

}  // namespace

#ifdef _WIN32

namespace {

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// The target as the system names it, links followed.
struct Target {
    std::wstring path;
    std::wstring folder;
    std::wstring name;
    bool exists = false;
    DWORD attributes = 0;
    DWORD links = 1;
};

void SplitName(Target& target)
{
    const std::size_t slash = target.path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) {
        target.folder = L".";
        target.name = target.path;
        return;
    }
    // "C:\" and "\" keep their separator: without it they name another folder.
    const bool root = slash == 0 || (slash == 2 && target.path[1] == L':');
    target.folder = target.path.substr(0, root ? slash + 1 : slash);
    target.name = target.path.substr(slash + 1);
}

std::optional<std::string> Resolve(const std::string& path, Target& target)
{
    target.path = Wide(path);
    const DWORD attributes = GetFileAttributesW(target.path.c_str());
    target.exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!target.exists) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return LastError().message();
    } else {
        // Opened, following a link, for what only an open file tells: where a
        // link leads, and whether the file has other names.
        HANDLE file = CreateFileW(target.path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return LastError().message();
        BY_HANDLE_FILE_INFORMATION information{};
        const bool known = GetFileInformationByHandle(file, &information);
        if (known && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            const DWORD length = GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            std::wstring final(length, L'\0');
            final.resize(GetFinalPathNameByHandleW(file, final.data(), length, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS));
            if (!final.empty())
                target.path = final;
        }
        const std::error_code error = known ? std::error_code() : LastError();
        CloseHandle(file);
        if (error)
            return error.message();
        target.attributes = information.dwFileAttributes;
        target.links = information.nNumberOfLinks;
    }
    SplitName(target);
    return std::nullopt;
}

std::optional<std::string> Refusal(const Target& target)
{
    if (!target.exists)
        return std::nullopt;
    if (target.attributes & FILE_ATTRIBUTE_DIRECTORY)
        return GenericReason(EISDIR);
    if (target.attributes & FILE_ATTRIBUTE_READONLY)
        return "the file is read-only";
    return std::nullopt;
}

std::error_code WriteAll(HANDLE file, std::string_view content)
{
    if (const std::error_code injected = Injected(ReplaceStep::Write))
        return injected;
    while (!content.empty()) {
        const DWORD wanted = content.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!WriteFile(file, content.data(), wanted, &written, nullptr))
            return LastError();
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        content.remove_prefix(written);
    }
    return {};
}

// Closes the file in any case; the first failure of the two.
std::error_code FlushAndClose(HANDLE file)
{
    std::error_code error = Injected(ReplaceStep::Flush);
    if (!error && !FlushFileBuffers(file))
        error = LastError();
    std::error_code closed = Injected(ReplaceStep::Close);
    if (!CloseHandle(file) && !closed)
        closed = LastError();
    return error ? error : closed;
}

std::optional<std::string> WriteInPlace(const Target& target, std::string_view content)
{
    HANDLE file = CreateFileW(target.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return LastError().message();
    // Room for the whole content first: a full disk is found before a byte of
    // the old file is overwritten.
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(content.size());
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart < room.AllocationSize.QuadPart
        && !SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room)
        && (GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_HANDLE_DISK_FULL)) {
        const std::error_code error = LastError();
        CloseHandle(file);
        return error.message();
    }
    std::error_code error = WriteAll(file, content);
    if (!error && !SetEndOfFile(file))
        error = LastError();
    if (error) {
        CloseHandle(file);
        return InPlaceReason(error.message());
    }
    if (const std::error_code failed = FlushAndClose(file))
        return InPlaceReason(failed.message());
    return std::nullopt;
}

bool HasOtherNames(const Target& target)
{
    return target.exists && target.links > 1;
}

// Write-through: the rename is on disk when the call returns. Windows refuses
// to replace a file while anything holds it open, even a reader that allows
// it (another copy of the program reading it, say): for such a moment the
// rename is tried again, for a short while.
std::error_code RenameOver(const std::wstring& from, const std::wstring& to)
{
    constexpr int kAttempts = 50;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == kAttempts)
            return {static_cast<int>(error), std::system_category()};
        Sleep(2);
    }
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name)
{
    return folder + (folder.back() == L'\\' ? L"" : L"\\") + name;
}

// Removes what earlier saves of the file left behind. A running save has its
// temporary file open and shared with no one, so Windows refuses to remove that.
void RemoveLeftovers(const Target& target)
{
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(InFolder(target.folder, L"." + target.name + L".*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const std::string name = Narrow(target.name);
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            && IsTemporaryNameOf(Narrow(found.cFileName), name))
            DeleteFileW(InFolder(target.folder, found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::optional<std::string> ReplaceThroughTemporary(const Target& target, std::string_view content)
{
    const DWORD folder = GetFileAttributesW(target.folder.c_str());
    if (folder == INVALID_FILE_ATTRIBUTES)
        return LastError().message();
    if (!(folder & FILE_ATTRIBUTE_DIRECTORY))
        return GenericReason(ENOTDIR);
    RemoveLeftovers(target);

    std::string temporary;
    std::wstring temporaryPath;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(Narrow(target.name));
        temporaryPath = InFolder(target.folder, Wide(temporary));
        // CREATE_NEW fails on any name that is taken, a link's included.
        file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        const std::error_code error = LastError();
        // A folder that takes no new file: the target itself can still be written.
        if (target.exists && error.value() == ERROR_ACCESS_DENIED)
            return WriteInPlace(target, content);
        return TemporaryReason(temporary, error.message());
    }

    std::error_code error = WriteAll(file, content);
    if (error)
        CloseHandle(file);
    else
        error = FlushAndClose(file);
    if (!error)
        error = Injected(ReplaceStep::Rename);
    if (!error)
        error = RenameOver(temporaryPath, target.path);
    if (error) {
        DeleteFileW(temporaryPath.c_str());
        return error.message();
    }
    return std::nullopt;
}

}  // namespace

#else

namespace {

constexpr int kLinkHops = 40;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// A descriptor that is closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes it now, for the caller to check.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// The target as the system names it, links followed: its folder, opened once,
// and its name in it. Every later step goes through that folder, so that a
// folder swapped for a link meanwhile cannot send a step elsewhere. The file
// may not exist yet.
struct Target {
    Descriptor folder;
    std::string name;
    bool exists = false;
    struct stat information {};
};

std::optional<std::string> ReadLink(int folder, const std::string& name)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

// A path's folder and name: "a/b" gives "a" and "b", "b" gives "." and "b".
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Opens a folder relative to another one (an absolute name ignores it).
Descriptor OpenFolder(int relativeTo, const std::string& name)
{
    return Descriptor(openat(relativeTo, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<std::string> Resolve(const std::string& path, Target& target)
{
    auto [folderName, name] = SplitPath(path);
    Descriptor folder = OpenFolder(AT_FDCWD, folderName);
    if (!folder)
        return GenericReason(errno);
    for (int hops = 0;; ++hops) {
        if (fstatat(folder.Get(), name.c_str(), &target.information, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return GenericReason(errno);
            break;  // a new file
        }
        if (!S_ISLNK(target.information.st_mode)) {
            target.exists = true;
            break;
        }
        if (hops == kLinkHops)
            return GenericReason(ELOOP);
        const auto link = ReadLink(folder.Get(), name);
        if (!link)
            return GenericReason(errno);
        // A relative link leads on from the folder it lies in.
        auto [linkFolder, linkName] = SplitPath(*link);
        Descriptor next = OpenFolder(folder.Get(), linkFolder);
        if (!next)
            return GenericReason(errno);
        folder = std::move(next);
        name = std::move(linkName);
    }
    target.folder = std::move(folder);
    target.name = std::move(name);
    return std::nullopt;
}

// Why a file with this status is not written.
std::optional<std::string> RefusalOf(const struct stat& information)
{
    const mode_t mode = information.st_mode;
    if (S_ISDIR(mode))
        return GenericReason(EISDIR);
    if (!S_ISREG(mode))
        return "it is not a regular file";
    // As Windows refuses a read-only file, to an administrator as well.
    if ((mode & 0222) == 0)
        return "the file is read-only";
    return std::nullopt;
}

std::optional<std::string> Refusal(const Target& target)
{
    if (!target.exists)
        return std::nullopt;
    if (auto refusal = RefusalOf(target.information))
        return refusal;
    if (faccessat(target.folder.Get(), target.name.c_str(), W_OK, 0) != 0)
        return GenericReason(errno);
    return std::nullopt;
}

std::error_code WriteAll(int fd, std::string_view content)
{
    if (const std::error_code injected = Injected(ReplaceStep::Write))
        return injected;
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return LastError();
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Closes the file in any case; the first failure of the two.
std::error_code FlushAndClose(Descriptor& file)
{
    std::error_code error = Injected(ReplaceStep::Flush);
    if (!error && fsync(file.Get()) != 0)
        error = LastError();
    std::error_code closed = Injected(ReplaceStep::Close);
    if (file.Close() != 0 && !closed)
        closed = LastError();
    return error ? error : closed;
}

// An exclusive lock between the writers of this program, held until the
// file is closed; other programs are not held back by it.
void LockAgainstOtherWriters(int fd)
{
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

std::optional<std::string> WriteInPlace(const Target& target, std::string_view content)
{
    // Not blocking: a pipe put in its place meanwhile would wait for a reader.
    Descriptor file(openat(target.folder.Get(), target.name.c_str(),
                           O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        return GenericReason(errno);
    struct stat information {};
    if (fstat(file.Get(), &information) != 0)
        return GenericReason(errno);
    if (auto refusal = RefusalOf(information))
        return refusal;
    // Two saves at once would mix their bytes: the second waits for the first.
    LockAgainstOtherWriters(file.Get());
#ifdef __linux__
    // Room for the whole content first: a full disk is found before a byte of
    // the old file is overwritten. A file system that cannot tell is written all the same.
    if (static_cast<std::uintmax_t>(information.st_size) < content.size()
        && fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0
        && (errno == ENOSPC || errno == EDQUOT))
        return GenericReason(errno);
#endif
    // The new content first, then the length: a save cut short in between
    // leaves the whole new content at the start of the file.
    std::error_code error = WriteAll(file.Get(), content);
    if (!error && ftruncate(file.Get(), static_cast<off_t>(content.size())) != 0)
        error = LastError();
    if (!error)
        error = FlushAndClose(file);
    if (error)
        return InPlaceReason(error.message());
    return std::nullopt;
}

// Gives the temporary file the target's permission bits, and its owner and
// group where the system allows it (a user may give a file only to a group of
// theirs); else it stays the user's.
std::error_code TakeOwnerAndPermissions(int fd, const struct stat& target)
{
    if (fchown(fd, target.st_uid, target.st_gid) != 0)
        static_cast<void>(fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0);
    if (fchmod(fd, target.st_mode & 07777) != 0)
        return LastError();
    return {};
}

bool HasOtherNames(const Target& target)
{
    return target.exists && target.information.st_nlink > 1;
}

// Removes what earlier saves of the file left behind: a temporary file whose
// lock no save holds (a running save holds the lock on its own until it ends).
void RemoveLeftovers(int folder, const std::string& targetName)
{
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* entries = fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(entries))
        if (IsTemporaryNameOf(entry->d_name, targetName))
            leftovers.emplace_back(entry->d_name);
    closedir(entries);
    for (const std::string& leftover : leftovers) {
        Descriptor file(openat(folder, leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {}, named {};
        if (!file || fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)
            || flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was opened, not one made under the name meanwhile.
        if (fstatat(folder, leftover.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev
            && named.st_ino == opened.st_ino)
            unlinkat(folder, leftover.c_str(), 0);
    }
}

// Whether the file has lost its name (another save took it for a leftover).
bool Removed(int fd)
{
    struct stat information {};
    return fstat(fd, &information) == 0 && information.st_nlink == 0;
}

std::optional<std::string> ReplaceThroughTemporary(const Target& target, std::string_view content)
{
    const int folder = target.folder.Get();
    RemoveLeftovers(folder, target.name);
    std::string temporary;
    Descriptor file;
    Descriptor held;
    for (int attempt = 0; attempt < kNameAttempts && !held; ++attempt) {
        temporary = TemporaryName(target.name);
        // O_EXCL fails on any name that is taken, a link's included: nothing is written through one.
        file = Descriptor(openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file && errno != EEXIST)
            break;
        if (!file)
            continue;
        // Locked against removal for as long as the save lives, through a
        // second descriptor that outlasts the checked close before the rename.
        held = Descriptor(dup(file.Get()));
        if (!held)
            break;
        LockAgainstOtherWriters(held.Get());
        if (Removed(held.Get()))
            held = Descriptor();  // taken for a leftover in the moment before the lock: another name
    }
    if (!held) {
        const int error = errno;
        if (file)
            unlinkat(folder, temporary.c_str(), 0);
        // A folder that takes no new file: the target itself can still be written.
        if (target.exists && (error == EACCES || error == EPERM))
            return WriteInPlace(target, content);
        return TemporaryReason(temporary, GenericReason(error));
    }

    std::error_code error = target.exists ? TakeOwnerAndPermissions(file.Get(), target.information) : std::error_code();
    if (error) {
        file.Close();
        unlinkat(folder, temporary.c_str(), 0);
        return TemporaryReason(temporary, error.message());
    }
    error = WriteAll(file.Get(), content);
    if (!error)
        error = FlushAndClose(file);
    if (!error)
        error = Injected(ReplaceStep::Rename);
    if (!error && renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0)
        error = LastError();
    if (error) {
        unlinkat(folder, temporary.c_str(), 0);
        return error.message();
    }
    // The new entry on disk as well: else after a power cut the folder may still
    // name the old file, or none. A file system that cannot flush a folder says EINVAL.
    if (fsync(folder) != 0 && errno != EINVAL)
        return "it was replaced, but its folder could not be flushed to disk: " + GenericReason(errno);
    return std::nullopt;
}

}  // namespace
#endif

namespace {

// Why the file could not be replaced.
std::optional<std::string> Replace(const std::string& path, std::string_view content)
{
    Target target;
    if (auto failure = Resolve(path, target))
        return failure;
    if (auto refusal = Refusal(target))
        return refusal;
    // A new file would cut the other names off the content they share.
    if (HasOtherNames(target))
        return WriteInPlace(target, content);
    return ReplaceThroughTemporary(target, content);
}

}  // namespace

void FailWritesPastTheFileSizeLimit()
{
#ifndef _WIN32
    ::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool IsTemporaryName(std::string_view name)
{
    constexpr std::size_t kEnd = 1 + kTemporaryLetterCount;
    if (name.size() < 1 + 1 + kEnd || name.front() != '.' || name[name.size() - kEnd] != '.')
        return false;
    const std::string_view letters = name.substr(name.size() - kTemporaryLetterCount);
    return letters.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

bool IsTemporaryNameOf(std::string_view name, std::string_view targetName)
{
    return IsTemporaryName(name) && name.size() == 1 + targetName.size() + 1 + kTemporaryLetterCount
           && name.substr(1, targetName.size()) == targetName;
}

WriteResult ReplaceFileContent(const std::string& path, std::string_view content)
{
    if (auto reason = Replace(path, content))
        return WriteFailure{path, std::move(*reason)};
    return {};
}

}  // namespace platform
