#include "ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

std::string FolderOf(const std::string& file)
{
    const auto slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

std::optional<ImageFile> ImageFile::Create(const std::string& target, std::string& reason)
{
    // A new image may be read by all, as files copied to a disc are; a replaced one keeps its bits.
    mode_t mode = 0644;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
        if (!S_ISREG(existing.st_mode)) {
            reason = "it is not a regular file";
            return std::nullopt;
        }
        if ((existing.st_mode & 0222) == 0) {
            reason = "it is read-only";
            return std::nullopt;
        }
    }
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = FolderOf(target) + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemp creates the file exclusively, never through a link.
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) {
        reason = Reason(errno);
        return std::nullopt;
    }
    ::fchmod(fd, mode);
    return ImageFile(target, std::string(buffer.data()), fd);
}

ImageFile::ImageFile(std::string target, std::string temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd)
{
}

ImageFile::ImageFile(ImageFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      committed_(std::exchange(other.committed_, true))
{
}

ImageFile::~ImageFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlink(temporary_.c_str());
}

std::optional<std::string> ImageFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Reason(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<std::string> ImageFile::Commit()
{
    if (::fsync(fd_) != 0)
        return Reason(errno);
    const int closed = ::close(std::exchange(fd_, -1));
    if (closed != 0)
        return Reason(errno);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return Reason(errno);
    committed_ = true;
    // The rename itself on disk too.
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}
