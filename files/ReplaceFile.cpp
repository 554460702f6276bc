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
#include <fcntl.h>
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
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = "." + targetName + ".";
    for (int i = 0; i < 8; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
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

std::optional<std::string> ReplaceThroughTemporary(const Target& target, std::string_view content)
{
    const DWORD folder = GetFileAttributesW(target.folder.c_str());
    if (folder == INVALID_FILE_ATTRIBUTES)
        return LastError().message();
    if (!(folder & FILE_ATTRIBUTE_DIRECTORY))
        return GenericReason(ENOTDIR);

    std::string temporary;
    std::wstring temporaryPath;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(Narrow(target.name).value_or(std::string()));
        temporaryPath = target.folder + (target.folder.back() == L'\\' ? L"" : L"\\") + Wide(temporary);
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

// The target as the system names it, links followed: the file may not exist yet.
struct Target {
    std::string path;
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat information {};
};

std::optional<std::string> ReadLink(const std::string& path)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> Resolve(const std::string& path, Target& target)
{
    std::string current = path;
    for (int hops = 0;; ++hops) {
        if (lstat(current.c_str(), &target.information) != 0) {
            if (errno != ENOENT)
                return GenericReason(errno);
            break;  // a new file, or a folder missing on the way: opening the folder tells
        }
        if (!S_ISLNK(target.information.st_mode)) {
            target.exists = true;
            break;
        }
        if (hops == kLinkHops)
            return GenericReason(ELOOP);
        const auto link = ReadLink(current);
        if (!link)
            return GenericReason(errno);
        current = !link->empty() && link->front() == '/' ? *link : FolderOf(current) + "/" + *link;
    }
    target.path = current;
    target.folder = FolderOf(current);
    const std::size_t slash = current.rfind('/');
    target.name = slash == std::string::npos ? current : current.substr(slash + 1);
    return std::nullopt;
}

std::optional<std::string> Refusal(const Target& target)
{
    if (!target.exists)
        return std::nullopt;
    const mode_t mode = target.information.st_mode;
    if (S_ISDIR(mode))
        return GenericReason(EISDIR);
    if (!S_ISREG(mode))
        return "it is not a regular file";
    // As Windows refuses a read-only file, to an administrator as well.
    if ((mode & 0222) == 0)
        return "the file is read-only";
    if (access(target.path.c_str(), W_OK) != 0)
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
std::error_code FlushAndClose(int fd)
{
    std::error_code error = Injected(ReplaceStep::Flush);
    if (!error && fsync(fd) != 0)
        error = LastError();
    std::error_code closed = Injected(ReplaceStep::Close);
    if (::close(fd) != 0 && !closed)
        closed = LastError();
    return error ? error : closed;
}

std::optional<std::string> WriteInPlace(const Target& target, std::string_view content)
{
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return GenericReason(errno);
    struct stat information {};
    if (fstat(fd, &information) != 0 || !S_ISREG(information.st_mode)) {
        ::close(fd);
        return "it is not a regular file";
    }
#ifdef __linux__
    // Room for the whole content first: a full disk is found before a byte of
    // the old file is overwritten. A file system that cannot tell is written all the same.
    if (static_cast<std::uintmax_t>(information.st_size) < content.size()
        && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0
        && (errno == ENOSPC || errno == EDQUOT)) {
        const int error = errno;
        ::close(fd);
        return GenericReason(error);
    }
#endif
    std::error_code error = WriteAll(fd, content);
    if (!error && ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        error = LastError();
    if (error) {
        ::close(fd);
        return InPlaceReason(error.message());
    }
    if (const std::error_code failed = FlushAndClose(fd))
        return InPlaceReason(failed.message());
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

std::optional<std::string> ReplaceThroughTemporary(const Target& target, std::string_view content)
{
    const int folder = ::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return GenericReason(errno);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = TemporaryName(target.name);
        // O_EXCL fails on any name that is taken, a link's included: nothing is written through one.
        fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        ::close(folder);
        // A folder that takes no new file: the target itself can still be written.
        if (target.exists && (error == EACCES || error == EPERM))
            return WriteInPlace(target, content);
        return TemporaryReason(temporary, GenericReason(error));
    }

    std::error_code error = target.exists ? TakeOwnerAndPermissions(fd, target.information) : std::error_code();
    if (error) {
        ::close(fd);
        unlinkat(folder, temporary.c_str(), 0);
        ::close(folder);
        return TemporaryReason(temporary, error.message());
    }
    error = WriteAll(fd, content);
    if (error)
        ::close(fd);
    else
        error = FlushAndClose(fd);
    if (!error)
        error = Injected(ReplaceStep::Rename);
    if (!error && renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0)
        error = LastError();
    if (error) {
        unlinkat(folder, temporary.c_str(), 0);
        ::close(folder);
        return error.message();
    }
    // The new entry on disk as well: else after a power cut the folder may still
    // name the old file, or none. A file system that cannot flush a folder says EINVAL.
    std::optional<std::string> failure;
    if (fsync(folder) != 0 && errno != EINVAL)
        failure = "it was replaced, but its folder could not be flushed to disk: " + GenericReason(errno);
    ::close(folder);
    return failure;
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

WriteResult ReplaceFileContent(const std::string& path, std::string_view content)
{
    if (auto reason = Replace(path, content))
        return WriteFailure{path, std::move(*reason)};
    return {};
}

}  // namespace platform
