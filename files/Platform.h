// The operating-system calls of the program that need no window toolkit:
// current directory, reading regular files, creating folders, and the drive
// prefix of a Windows file name (replacing files: ReplaceFile.h). Paths are
// byte strings, on Windows in the ANSI code page like every text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// The process's current directory exactly as the system reports it, never cut;
// nothing when the system cannot give it (its folder was removed, say) or, on
// Windows, when the ANSI code page cannot write its name.
[[nodiscard]] std::optional<std::string> CurrentDirectory();

// The current directory in UTF-8, for a message, when it is there but the ANSI
// code page cannot write its name (Windows only; elsewhere names are bytes and
// this is always nothing).
[[nodiscard]] std::optional<std::string> CurrentDirectoryOutsideCodePage();

// The folder of the running programme's own file; nothing when the system
// cannot tell or, on Windows, the ANSI code page cannot write its name.
[[nodiscard]] std::optional<std::string> ProgramFolder();

// A file opened for reading. Only a regular file opens: a folder, device,
// pipe or socket "cannot be opened", so a reader can never block or run forever.
class ReadOnlyFile {
public:
    [[nodiscard]] static std::optional<ReadOnlyFile> Open(const std::string& path);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // Bytes read into buffer, 0 at the end of the file; nothing when the
    // system reports a read error.
    std::optional<std::size_t> Read(char* buffer, std::size_t size);

    // Moves on past the hole of a sparse file that the next Read would start
    // in, where the system tells of holes: a hole reads as zero bytes only.
    // Never moves back: a file whose answer makes no sense (one of the
    // system's own, whose size reads as 0) is read on from where it is.
    void SkipHole();

private:
    explicit ReadOnlyFile(void* handle) : handle_(handle) {}
    void* handle_ = nullptr;
};

// Creates one folder; an existing folder or a failure is not an error here.
void CreateFolder(const std::string& path);

// A file name less its first two characters, whatever they are: "E:\Tools\run.exe"
// gives "\Tools\run.exe", the form the player on the disc reads; a network name
// loses its two leading backslashes.
std::string WithoutDrivePrefix(std::string_view fileName);

}  // namespace platform
