#include "Platform.h"

#include "WideNames.h"

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

std::optional<std::wstring> WideCurrentDirectory()
{
    std::wstring wide;
    for (DWORD size = GetCurrentDirectoryW(0, nullptr);;) {
        if (size == 0)
            return std::nullopt;
        wide.assign(size, L'\0');
        DWORD length = GetCurrentDirectoryW(size, wide.data());
        if (length == 0)
            return std::nullopt;
        if (length < size) {
            wide.resize(length);
            return wide;
        }
        size = length;  // the directory changed in between; this is the size it needs now
    }
}

}  // namespace

std::optional<std::string> CurrentDirectory()
{
    const auto wide = WideCurrentDirectory();
    return wide ? Narrow(*wide) : std::nullopt;
}

std::optional<std::string> ProgramFolder()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return std::nullopt;
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    // Cut in wide characters: in a double-byte code page a trail byte may be a backslash.
    const std::size_t cut = name.find_last_of(L'\\');
    return Narrow(name.substr(0, cut == std::wstring::npos ? 0 : cut));
}

std::optional<std::string> CurrentDirectoryOutsideCodePage()
{
    const auto wide = WideCurrentDirectory();
    if (!wide || Narrow(*wide))
        return std::nullopt;
    const int length = static_cast<int>(wide->size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide->data(), length, nullptr, 0,
                                                                  nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide->data(), length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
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

std::optional<std::size_t> ReadOnlyFile::Read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    DWORD wanted = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(static_cast<HANDLE>(handle_), buffer, wanted, &got, nullptr))
        return std::nullopt;
    return got;
}

void ReadOnlyFile::SkipHole()
{
    HANDLE file = static_cast<HANDLE>(handle_);
    LARGE_INTEGER here{}, size{};
    if (!SetFilePointerEx(file, LARGE_INTEGER{}, &here, FILE_CURRENT) || !GetFileSizeEx(file, &size)
        || here.QuadPart >= size.QuadPart)
        return;
    FILE_ALLOCATED_RANGE_BUFFER wanted{};
    wanted.FileOffset = here;
    wanted.Length.QuadPart = size.QuadPart - here.QuadPart;
    FILE_ALLOCATED_RANGE_BUFFER first{};
    DWORD got = 0;
    // The first range with data; a file system that cannot tell (or a file
    // with more ranges than asked for) answers with an error or ERROR_MORE_DATA.
    const BOOL answered = DeviceIoControl(file, FSCTL_QUERY_ALLOCATED_RANGES, &wanted, sizeof wanted, &first,
                                          sizeof first, &got, nullptr);
    if (!answered && GetLastError() != ERROR_MORE_DATA)
        return;
    LARGE_INTEGER next = got == 0 ? size : first.FileOffset;
    if (next.QuadPart > here.QuadPart)
        SetFilePointerEx(file, next, nullptr, FILE_BEGIN);
}

void CreateFolder(const std::string& path)
{
    CreateDirectoryW(Wide(path).c_str(), nullptr);
}

#else

std::optional<std::string> CurrentDirectory()
{
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

std::optional<std::string> CurrentDirectoryOutsideCodePage()
{
    return std::nullopt;  // a name here is bytes, whatever they are
}

std::optional<std::string> ProgramFolder()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            const std::string file(buffer.data(), static_cast<std::size_t>(length));
            return file.substr(0, file.find_last_of('/'));
        }
        buffer.resize(buffer.size() * 2);
    }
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

std::optional<std::size_t> ReadOnlyFile::Read(char* buffer, std::size_t size)
{
    int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(handle_) - 1);
    for (;;) {
        ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return std::nullopt;
    }
}

void ReadOnlyFile::SkipHole()
{
#ifdef SEEK_DATA
    int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(handle_) - 1);
    const off_t here = lseek(fd, 0, SEEK_CUR);
    if (here < 0 || lseek(fd, here, SEEK_DATA) >= 0 || errno != ENXIO)
        return;
    // No data after here: the rest of the file is one hole, up to its size.
    // A file of the system's own whose size reads as 0 answers so anywhere,
    // and is read on from where it is.
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > here)
        lseek(fd, info.st_size, SEEK_SET);
#endif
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

std::string WithoutDrivePrefix(std::string_view fileName)
{
    return std::string(fileName.size() > 2 ? fileName.substr(2) : std::string_view());
}

}  // namespace platform
