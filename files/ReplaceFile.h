// Writing a file so that what the user had is never lost: a reader sees the
// old file or the new one, never a part, and the file keeps its link, its
// permissions and its other names. The one place of the program that writes
// files: every file goes through SaveFile.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "WriteResult.h"

namespace platform {

namespace save {
class OpenedSave;
}

// The new content of the file at path, written in pieces and then committed,
// as with Qt's QSaveFile (not used: Qt 6.4's commit reports success on a full disk).
// The bytes go to a fresh temporary file beside it (a hidden name, made
// exclusively, never through a link), which is flushed to disk and renamed
// over the old file; the folder is flushed after. A symbolic link is kept and
// the file it points to replaced. A file with other hard links, or in a
// folder that takes no new file, is written in place, the new content first
// and then the length, under a lock that another save of this program waits
// for (other programs are not held back). Temporary files that earlier saves
// of the file left behind are removed first, but none that a running save
// still writes. A read-only file is refused. The folder is opened once and
// every check and step taken through it, so that a folder swapped meanwhile
// (for a link to another, say) cannot send a step elsewhere. A failure names
// path and why, the old file then left as it was (but for a failure in place)
// and no temporary file left behind.
class SaveFile {
public:
    // Opens the saving; size, when known, lets a write in place find a full
    // disk before it overwrites a byte. A failure here is told by every call after.
    explicit SaveFile(std::string path, std::uint64_t size = 0);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    // Abandons the save unless it was committed.
    ~SaveFile();

    // Whether the saving could be opened, and if not why.
    WriteResult Opened() const;
    // The next piece. After a failure every later call fails the same way.
    WriteResult Write(std::string_view bytes);
    // Puts the whole content in place of the old file.
    WriteResult Commit();
    // Leaves the old file as it was (but for a write in place) and removes the temporary file.
    void Abandon();

private:
    WriteResult Fail(std::string reason);

    std::string path_;
    std::unique_ptr<save::OpenedSave> opened_;
    std::optional<WriteFailure> failure_;
};

// The whole content at once, through SaveFile.
WriteResult ReplaceFileContent(const std::string& path, std::string_view content);

// Whether a file of this name is the temporary file of a save (of any file, or
// of the file named targetName): one that a save cut short may leave behind,
// and that belongs on no disc.
bool IsTemporaryName(std::string_view name);
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);

// Called once at start: a write past the file-size limit (ulimit -f) then
// fails as "File too large" and the save says so, where the system would end
// the program in the middle of it.
void FailWritesPastTheFileSizeLimit();

// The steps of a replacement that a device can fail with no test able to cause it.
enum class ReplaceStep { Write, Flush, Close, Rename };

// For tests: every replacement fails at failingStep with error, and tries the
// names in temporaryNames first (so that a test can plant something at one).
struct ReplaceSeam {
    std::optional<ReplaceStep> failingStep;
    std::error_code error;
    std::deque<std::string> temporaryNames;
};
ReplaceSeam& ReplaceSeamForTesting();

}  // namespace platform
