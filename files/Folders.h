// Looking into folders without a window toolkit: what a name is on disk and
// which names a folder holds. Paths are byte strings, on Windows in the ANSI
// code page like every text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class FileKind { Missing, RegularFile, Folder, Other };

// What the name is, following links.
FileKind KindOf(const std::string& path);

// Whether the name itself is a symbolic link (on Windows any reparse point), dangling or not.
bool IsSymbolicLink(const std::string& path);

// True only when the system says the name does not exist: a name it cannot
// reach (no permission, too long, a file on the way) is not missing.
bool IsMissing(const std::string& path);

// A name itself, a link not followed; kind is what a link leads to only through KindOf.
struct NameKind {
    FileKind kind;
    bool link;
};

// What the folder's name is when the folder holds it spelt exactly so, letter
// case included, found without listing the folder; nothing when it holds no
// such name or the name cannot be looked at.
std::optional<NameKind> ExactNameIn(const std::string& folder, const std::string& name);

// The names in a folder, without "." and ".."; nothing when it cannot be listed.
std::optional<std::vector<std::string>> FolderEntries(const std::string& folder);

// The path with every link resolved and "." and ".." removed; empty when it
// does not exist. On Windows the path as given, made absolute.
std::string ResolvedPath(const std::string& path);

}  // namespace platform
