// autorun.inf at the disc's root, which Windows reads to start the player when
// the disc is inserted: open=, icon= and label= of its [autorun] section.
// Every other line of a file read is kept as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LineWriter.h"

class AutorunInf {
public:
    // The value of the key in the [autorun] section (the key matched without
    // regard to case, blanks around both trimmed); empty when it is not there.
    std::string Value(std::string_view key) const;
    // Replaces the key's first line, or adds one (and the section if needed);
    // an empty value removes the key's lines.
    void SetValue(std::string_view key, std::string_view value);

    std::vector<std::string> lines;  // without their line ends
};

// The file's name below the disc folder: an existing one in whatever case its
// letters have (as Windows finds it), else "autorun.inf".
std::string AutorunInfFileName(const std::string& discFolder);

// Nothing when the file cannot be opened.
std::optional<AutorunInf> ReadAutorunInf(const std::string& path);

// CR LF after each line, replacing the file whole or not at all.
WriteResult WriteAutorunInf(const std::string& path, const AutorunInf& file);

// The programme that an open= value starts: the part in quotes, else all of it
// up to the first blank ("Autorun\player.exe /menu" gives "Autorun\player.exe").
std::string ProgramOfCommand(std::string_view command);

// The file of an icon= value, less a ",index" that picks an icon inside it.
std::string FileOfIcon(std::string_view icon);
