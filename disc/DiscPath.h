// Where a programme path, as the player reads it, leads on the disc. The disc's
// root is the disc folder (Project below the BaseDirectory, the folder that
// holds Autorun/). The player sees the disc as Windows sees a CD: "\" (or "/")
// separates, and letters match whatever their case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Folders.h"

enum class DiscLookup {
    Found,
    EmptyPath,
    NotFound,   // a part of the path names nothing in its folder
    NotAFile,   // it names a folder, a device or the like
    LeadsOut,   // a ".." part, or a link that ends outside the disc folder
};

struct DiscFile {
    DiscLookup outcome;
    std::string file;  // the file found, as the system names it (disc folder, then its names on disk)
};

// The letter as the disc's names are matched: ASCII letters in lower case.
constexpr char FoldedAsWindows(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The names of a stored path, without empty ones and ".".
std::vector<std::string_view> PathParts(std::string_view path);

// Finds stored paths on one disc, whose folder it resolves once. storedPath
// must be in the file system's encoding (on Linux not the code page of the
// project file: the caller converts). Only ASCII letters are matched without
// regard to case.
class DiscFinder {
public:
    explicit DiscFinder(std::string discFolder);
    DiscFile Find(std::string_view storedPath) const;

private:
    // path (the disc folder, then names below it that are there and no link) resolved.
    std::string Resolved(const std::string& path) const;

    std::string discFolder_;
    std::string resolvedDisc_;
    platform::FileKind discKind_;
};

// One look on the disc, as DiscFinder makes it.
DiscFile FindOnDisc(const std::string& discFolder, std::string_view storedPath);
