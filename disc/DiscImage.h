// The ISO image of the disc folder, made with libisofs: ISO 9660 level 3 with
// Joliet (for Windows) and Rock Ridge, the files' times kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "DiscCheck.h"

// Told the bytes written and the image's whole size as the image grows, and
// (0, 0) for every file while the folder is read; false cancels.
using ImageProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

enum class ImageResult { Made, Cancelled, Failed };

// Why an image failed, for the caller to say in the user's language.
enum class ImageProblem {
    None,
    DiscFolderMissing,  // file: the disc folder
    InsideDiscFolder,   // file: the image file
    Refused,            // refusedAs, file: what the check names and the image cannot hold
    Library,            // reason: libisofs' own words (or why it cannot be loaded)
    NotCreated,         // file: the image file; reason: the system's
    NotWritten,         // file: the image file; reason: the system's
    CameOutShort,       // the image ended before the size libisofs announced
    NotVerifiable,      // file: in the image without a checksum, or a folder it cannot list
    GoneFromDisc,       // file
    ChangedWhileMade,   // file
    NotReadAgain,       // file; reason: the system's
    DiffersInImage,     // file
};

struct ImageOutcome {
    ImageResult result;
    ImageProblem problem = ImageProblem::None;
    // A file of the disc below the disc folder ("/" between names), else the
    // image file or the disc folder as given; in the file system's encoding.
    std::string file = {};
    std::string reason = {};
    FindingKind refusedAs = FindingKind::NotAFileOrFolder;
};

// Writes the image to imageFile, which must lie outside the disc folder, and
// verifies it: Made means every file of the disc folder is in it byte for
// byte. Refused, named, is a disc folder with what the check's ImageRefuses
// names, any problem libisofs reports above a note, and a file that changes
// while the image is made. A cancelled or failed image leaves no file behind
// and an existing imageFile as it was. label and the disc's names are in
// UTF-8, the file system's encoding.
ImageOutcome MakeDiscImage(const std::string& discFolder, const std::string& imageFile, const std::string& label,
                           const ImageProgress& progress);

// Whether the file would lie in the folder or below it (links resolved).
bool LiesInFolder(const std::string& file, const std::string& folder);
// A path below folder as the check names it, "/" between names; empty for the
// folder itself, the path as it is when it lies elsewhere.
std::string BelowFolder(const std::string& path, const std::string& folder);
