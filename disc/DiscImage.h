// The ISO image of the disc folder, made with libisofs: ISO 9660 level 3 with
// Joliet (for Windows) and Rock Ridge, the files' times kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Told the bytes written and the image's whole size as the image grows, and
// (0, 0) for every file while the folder is read; false cancels.
using ImageProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

enum class ImageResult { Made, Cancelled, Failed };

struct ImageOutcome {
    ImageResult result;
    std::string reason;  // why it failed, in English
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
