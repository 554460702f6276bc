#include "Platform.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

std::string CurrentDirectory()
{
#ifdef _WIN32
    DWORD size = GetCurrentDirectoryA(0, nullptr);
    std::string buffer(size, '\0');
    DWORD length = GetCurrentDirectoryA(size, buffer.data());
    buffer.resize(length);
    return buffer;
#else
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
#endif
}

#ifdef _WIN32

std::optional<ReadOnlyFile> ReadOnlyFile::Open(const std::string& path)
{
    // The path is in the ANSI code page, which is what the narrow calls expect.
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return std::nullopt;
    }
    return ReadOnlyFile(file);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (handle_)
        CloseHandle(static_cast<HANDLE>(handle_));
}

std::size_t ReadOnlyFile::Read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    DWORD wanted = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(static_cast<HANDLE>(handle_), buffer, wanted, &got, nullptr))
        return 0;
    return got;
}

#else

std::optional<ReadOnlyFile> ReadOnlyFile::Open(const std::string& path)
{
    // O_NONBLOCK so that opening a FIFO with no writer cannot hang; the type is
    // checked on the opened descriptor, so nothing can swap the file in between.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return ReadOnlyFile(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1));
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (handle_)
        ::close(static_cast<int>(reinterpret_cast<std::intptr_t>(handle_) - 1));
}

std::size_t ReadOnlyFile::Read(char* buffer, std::size_t size)
{
    int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(handle_) - 1);
    for (;;) {
        ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return 0;
    }
}

#endif

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept
{
    std::swap(handle_, other.handle_);
    return *this;
}

namespace {

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

}  // namespace

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view content)
{
    const std::string temporary = path + ".saving";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return Reason(errno);
    int error = 0;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file) != content.size())
        error = errno ? errno : EIO;
    if (std::fflush(file) != 0 && !error)
        error = errno ? errno : EIO;
    if (std::fclose(file) != 0 && !error)
        error = errno ? errno : EIO;
    std::error_code ignored;
    if (error) {
        std::filesystem::remove(temporary, ignored);
        return Reason(error);
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        std::filesystem::remove(temporary, ignored);
        return renameError.message();
    }
    return std::nullopt;
}

void CreateFolder(const std::string& path)
{
#ifdef _WIN32
    CreateDirectoryA(path.c_str(), nullptr);
#else
    ::mkdir(path.c_str(), 0777);
#endif
}

std::string WithoutDrivePrefix(std::string_view fileName)
{
    return std::string(fileName.size() > 2 ? fileName.substr(2) : std::string_view());
}

}  // namespace platform
