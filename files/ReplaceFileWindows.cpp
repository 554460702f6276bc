// The safe writer on Windows: wide calls on the names in the ANSI code page.
#include <windows.h>

#include <cerrno>
#include <utility>

#include "SaveFileParts.h"
#include "WideNames.h"

namespace platform::save {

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
// temporary file open and shared with no one, so Windows refuses to remove
// it; but between its close and the rename (which waits while a reader holds
// the target) it is open no more, so only a file not written for a while is taken.
constexpr ULONGLONG kLeftoverAge = 60ULL * 10000000;  // a minute, in the 100 ns of a FILETIME

ULONGLONG Ticks(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void RemoveLeftovers(const Target& target)
{
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(InFolder(target.folder, L"." + target.name + L".*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const std::optional<std::string> name = Narrow(target.name);
    if (!name)
        return;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            && IsTemporaryNameOf(Narrow(found.cFileName).value_or(std::string()), *name) && Ticks(found.ftLastWriteTime) + kLeftoverAge < Ticks(now))
            DeleteFileW(InFolder(target.folder, found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// The temporary file beside the target, renamed over it at the commit. Open
// and shared with no one, Windows lets no other save remove it meanwhile.
class TemporaryFileSave final : public OpenedSave {
public:
    TemporaryFileSave(std::wstring target, std::wstring temporary, HANDLE file)
        : target_(std::move(target)), temporary_(std::move(temporary)), file_(file)
    {
    }
    ~TemporaryFileSave() override
    {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
        if (!committed_)
            DeleteFileW(temporary_.c_str());
    }

    bool InPlace() const override { return false; }
    std::error_code Write(std::string_view bytes) override { return WriteAll(file_, bytes); }

    std::optional<std::string> Commit() override
    {
        std::error_code error = FlushAndClose(std::exchange(file_, INVALID_HANDLE_VALUE));
        if (!error)
            error = Injected(ReplaceStep::Rename);
        if (!error)
            error = RenameOver(temporary_, target_);
        if (error)
            return error.message();
        committed_ = true;
        return std::nullopt;
    }

private:
    std::wstring target_;
    std::wstring temporary_;
    HANDLE file_;
    bool committed_ = false;
};

// The target itself, its length set at the commit. Opened to be shared with
// readers only, so that a second save cannot write it meanwhile.
class InPlaceSave final : public OpenedSave {
public:
    explicit InPlaceSave(HANDLE file) : file_(file) {}
    ~InPlaceSave() override
    {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
    }

    bool InPlace() const override { return true; }
    std::error_code Write(std::string_view bytes) override { return WriteAll(file_, bytes); }

    // The new content first, then the length: a save cut short in between
    // leaves the whole new content at the start of the file.
    std::optional<std::string> Commit() override
    {
        if (!SetEndOfFile(file_))
            return LastError().message();
        if (const std::error_code failed = FlushAndClose(std::exchange(file_, INVALID_HANDLE_VALUE)))
            return failed.message();
        return std::nullopt;
    }

private:
    HANDLE file_;
};

std::unique_ptr<OpenedSave> OpenInPlace(const Target& target, std::uint64_t size, std::string& reason)
{
    HANDLE file = CreateFileW(target.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = LastError().message();
        return nullptr;
    }
    auto opened = std::make_unique<InPlaceSave>(file);
    // Room for the whole content first: a full disk is found before a byte of
    // the old file is overwritten.
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    LARGE_INTEGER current{};
    if (GetFileSizeEx(file, &current) && current.QuadPart < room.AllocationSize.QuadPart
        && !SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room)
        && (GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_HANDLE_DISK_FULL)) {
        reason = LastError().message();
        return nullptr;
    }
    return opened;
}

std::unique_ptr<OpenedSave> OpenThroughTemporary(const Target& target, std::uint64_t size, std::string& reason)
{
    const DWORD folder = GetFileAttributesW(target.folder.c_str());
    if (folder == INVALID_FILE_ATTRIBUTES) {
        reason = LastError().message();
        return nullptr;
    }
    if (!(folder & FILE_ATTRIBUTE_DIRECTORY)) {
        reason = GenericReason(ENOTDIR);
        return nullptr;
    }
    RemoveLeftovers(target);

    std::string temporary;
    std::wstring temporaryPath;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(Narrow(target.name).value_or(std::string()));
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
            return OpenInPlace(target, size, reason);
        reason = TemporaryReason(temporary, error.message());
        return nullptr;
    }
    return std::make_unique<TemporaryFileSave>(target.path, temporaryPath, file);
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
    return OpenThroughTemporary(target, size, reason);
}

}  // namespace platform::save

namespace platform {

// Windows has no limit that ends a program.
void FailWritesPastTheFileSizeLimit() {}

}  // namespace platform
