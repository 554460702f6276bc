// The check of the disc folder before a disc is made: what would not work on
// the disc, each with where it is, for the user to fix.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AutorunInf.h"
#include "ProjectModel.h"

// What a CD and a DVD hold, in bytes (80 minutes of CD-R; a single-layer DVD).
inline constexpr std::uint64_t kCdBytes = 360000ull * 2048;
inline constexpr std::uint64_t kDvdBytes = 2295104ull * 2048;
// What an ISO 9660 + Joliet disc holds: names of 64 UTF-16 characters, paths
// of 240, folders 8 levels deep counting the root.
inline constexpr std::size_t kJolietNameLimit = 64;
inline constexpr std::size_t kJolietPathLimit = 240;
inline constexpr int kIsoDepthLimit = 8;

enum class FindingKind {
    DiscFolderMissing,   // file: the disc folder
    EntryPathEmpty,      // section, entry
    EntryNotFound,       // section, entry, storedPath
    EntryNotAFile,       // section, entry, storedPath
    EntryLeadsOut,       // section, entry, storedPath
    NoPlayer,            // autorun.inf missing or without open=
    PlayerNotFound,      // storedPath: the programme of open=
    IconNotFound,        // storedPath: the file of icon=
    NameTooLong,         // file
    FolderTooDeep,       // file
    PathTooLong,         // file
    NameWithForbiddenCharacter,  // file
    Link,                // file
    TemporaryFileLeft,   // file: of a save cut short
    NotAFileOrFolder,    // file: a FIFO, a device or a socket
    Unreadable,          // file: a file or folder this user cannot read
    SameNameInOtherCase, // file: differs from a name before it in its folder only in letter case
    ProjectFileMissing,  // file: Autorun.auf, below the disc folder
    LargerThanCd,        // size
    LargerThanDvd,       // size
};

struct Finding {
    FindingKind kind;
    int section = 0;          // 1 to 10 for an entry's finding
    int entry = 0;
    std::string storedPath = {};  // as stored, in the code page
    std::string file = {};        // below the disc folder, "/" between names, in the file system's encoding
    std::uint64_t size = 0;   // bytes of the disc's files

    bool operator==(const Finding&) const = default;
};

// Converts a stored text (code page bytes) to the file system's encoding.
using ToFileSystem = std::function<std::string(std::string_view)>;

// The findings in the order the user fixes them: autorun.inf, the entries of
// the sections in use by section and entry, then the names on the disc in
// their order, then the size. autorun is the file's content, nothing if there is none.
// bytes, where given, gets what the disc's files take of it. The walk of the
// folder stops as CheckDiscTree's does.
std::vector<Finding> CheckDisc(const std::string& discFolder, const ProjectModel& model,
                               const std::optional<AutorunInf>& autorun, const ToFileSystem& toFileSystem,
                               std::uint64_t* bytes = nullptr, const std::function<bool()>& goOn = {});

// The disc folder's names, kinds and size alone: the findings of CheckDisc after
// the entries'. The walk stops, its findings then not whole, once goOn says no.
std::vector<Finding> CheckDiscTree(const std::string& discFolder, const std::function<bool()>& goOn = {},
                                   std::uint64_t* bytes = nullptr);

// Whether the image refuses a disc with this finding rather than leave the file
// off or make it differ from the folder on the disc.
bool ImageRefuses(FindingKind kind);

// How many UTF-16 characters a name of the file system holds, as Joliet counts them.
std::size_t JolietLength(std::string_view name);

// The disc's label: label= of autorun.inf, else the first menu caption in use,
// else the first caption; in the code page.
std::string DiscLabel(const ProjectModel& model, const std::optional<AutorunInf>& autorun);
