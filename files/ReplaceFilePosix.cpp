// The safe writer on POSIX: every step through the target's folder, opened once.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "SaveFileParts.h"

namespace platform::save {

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

// The temporary file beside the target, renamed over it at the commit.
class TemporaryFileSave final : public OpenedSave {
public:
    TemporaryFileSave(Target target, std::string temporary, Descriptor file, Descriptor held)
        : target_(std::move(target)), temporary_(std::move(temporary)), file_(std::move(file)), held_(std::move(held))
    {
    }
    ~TemporaryFileSave() override
    {
        if (!committed_) {
            file_ = Descriptor();
            unlinkat(target_.folder.Get(), temporary_.c_str(), 0);
        }
    }

    bool InPlace() const override { return false; }
    std::error_code Write(std::string_view bytes) override { return WriteAll(file_.Get(), bytes); }

    std::optional<std::string> Commit() override
    {
        const int folder = target_.folder.Get();
        std::error_code error = FlushAndClose(file_);
        if (!error)
            error = Injected(ReplaceStep::Rename);
        if (!error && renameat(folder, temporary_.c_str(), folder, target_.name.c_str()) != 0)
            error = LastError();
        if (error)
            return error.message();
        committed_ = true;
        // The new entry on disk as well: else after a power cut the folder may still
        // name the old file, or none. A file system that cannot flush a folder says EINVAL.
        if (fsync(folder) != 0 && errno != EINVAL)
            return "it was replaced, but its folder could not be flushed to disk: " + GenericReason(errno);
        return std::nullopt;
    }

private:
    Target target_;
    std::string temporary_;
    Descriptor file_;
    // Locks the temporary file against removal for as long as the save lives,
    // through a second descriptor that outlasts the checked close before the rename.
    Descriptor held_;
    bool committed_ = false;
};

// The target itself, its length set at the commit.
class InPlaceSave final : public OpenedSave {
public:
    explicit InPlaceSave(Descriptor file) : file_(std::move(file)) {}

    bool InPlace() const override { return true; }

    std::error_code Write(std::string_view bytes) override
    {
        const std::error_code error = WriteAll(file_.Get(), bytes);
        if (!error)
            written_ += bytes.size();
        return error;
    }

    // The new content first, then the length: a save cut short in between
    // leaves the whole new content at the start of the file.
    std::optional<std::string> Commit() override
    {
        std::error_code error;
        if (ftruncate(file_.Get(), static_cast<off_t>(written_)) != 0)
            error = LastError();
        if (!error)
            error = FlushAndClose(file_);
        if (error)
            return error.message();
        return std::nullopt;
    }

private:
    Descriptor file_;
    std::uint64_t written_ = 0;
};

std::unique_ptr<OpenedSave> OpenInPlace(const Target& target, std::uint64_t size, std::string& reason)
{
    // Not blocking: a pipe put in its place meanwhile would wait for a reader.
    Descriptor file(openat(target.folder.Get(), target.name.c_str(),
                           O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        reason = GenericReason(errno);
        return nullptr;
    }
    struct stat information {};
    if (fstat(file.Get(), &information) != 0) {
        reason = GenericReason(errno);
        return nullptr;
    }
    if (auto refusal = RefusalOf(information)) {
        reason = *refusal;
        return nullptr;
    }
    // Two saves at once would mix their bytes: the second waits for the first.
    LockAgainstOtherWriters(file.Get());
#ifdef __linux__
    // Room for the whole content first: a full disk is found before a byte of
    // the old file is overwritten. A file system that cannot tell is written all the same.
    if (static_cast<std::uint64_t>(information.st_size) < size
        && fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0
        && (errno == ENOSPC || errno == EDQUOT)) {
        reason = GenericReason(errno);
        return nullptr;
    }
#else
    static_cast<void>(size);
#endif
    return std::make_unique<InPlaceSave>(std::move(file));
}

std::unique_ptr<OpenedSave> OpenThroughTemporary(Target target, std::uint64_t size, std::string& reason)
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
            return OpenInPlace(target, size, reason);
        reason = TemporaryReason(temporary, GenericReason(error));
        return nullptr;
    }
    if (target.exists) {
        if (const std::error_code error = TakeOwnerAndPermissions(file.Get(), target.information)) {
            file = Descriptor();
            unlinkat(folder, temporary.c_str(), 0);
            reason = TemporaryReason(temporary, error.message());
            return nullptr;
        }
    }
    return std::make_unique<TemporaryFileSave>(std::move(target), std::move(temporary), std::move(file), std::move(held));
}

}  // namespace

std::unique_ptr<OpenedSave> OpenSave(const std::string& path, std::uint64_t size, std::string& reason)
{
    Target target;
    if (auto failure = Resolve(path, target)) {
        reason = *failure;
        return nullptr;
    }
    if (auto refusal = Refusal(target)) {
        reason = *refusal;
        return nullptr;
    }
    // A new file would cut the other names off the content they share.
    if (HasOtherNames(target))
        return OpenInPlace(target, size, reason);
    return OpenThroughTemporary(std::move(target), size, reason);
}

}  // namespace platform::save

namespace platform {

void FailWritesPastTheFileSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
