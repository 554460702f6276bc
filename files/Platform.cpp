#include "Platform.h"

#include "WideNames.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

std::FILE* OpenForWriting(const std::string& path)
{
    return _wfopen(Wide(path).c_str(), L"wb");
}

void RemoveFile(const std::string& path)
{
    DeleteFileW(Wide(path).c_str());
}

std::optional<std::string> RenameOver(const std::string& from, const std::string& to)
{
    if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING))
        return std::system_category().message(static_cast<int>(GetLastError()));
    return std::nullopt;
}

}  // namespace

std::string CurrentDirectory()
{
    std::wstring wide;
    for (DWORD size = GetCurrentDirectoryW(0, nullptr); size > 0;) {
        wide.assign(size, L'\0');
        DWORD length = GetCurrentDirectoryW(size, wide.data());
        if (length < size) {
            wide.resize(length);
            break;
        }
        size = length;  // the directory changed in between; this is the size it needs now
    }
    return Narrow(wide);
}

std::optional<ReadOnlyFile> ReadOnlyFile::Open(const std::string& path)
{
    // A folder does not open as a file; a device or pipe does, so its type is checked.
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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

void CreateFolder(const std::string& path)
{
    CreateDirectoryW(Wide(path).c_str(), nullptr);
}

#else

namespace {

std::FILE* OpenForWriting(const std::string& path)
{
    return std::fopen(path.c_str(), "wb");
}

void RemoveFile(const std::string& path)
{
    std::remove(path.c_str());
}

std::optional<std::string> RenameOver(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return std::generic_category().message(errno);
    return std::nullopt;
}

}  // namespace

std::string CurrentDirectory()
{
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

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

void CreateFolder(const std::string& path)
{
    ::mkdir(path.c_str(), 0777);
}

#endif

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept
{
    std::swap(handle_, other.handle_);
    return *this;
}

std::optional<std::string> ReplaceFileContent(const std::string& path, std::string_view content)
{
    const std::string temporary = path + ".saving";
    std::FILE* file = OpenForWriting(temporary);
    if (!file)
        return std::generic_category().message(errno);
    int error = 0;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file) != content.size())
        error = errno ? errno : EIO;
    if (std::fflush(file) != 0 && !error)
        error = errno ? errno : EIO;
    if (std::fclose(file) != 0 && !error)
        error = errno ? errno : EIO;
    if (error) {
        RemoveFile(temporary);
        return std::generic_category().message(error);
    }
    auto renameFailure = RenameOver(temporary, path);
    if (renameFailure)
        RemoveFile(temporary);
    return renameFailure;
}

std::string WithoutDrivePrefix(std::string_view fileName)
{
    return std::string(fileName.size() > 2 ? fileName.substr(2) : std::string_view());
}

}  // namespace platform
