// autorun.inf at the disc's root, which Windows reads to start the player when
// the disc is inserted: open=, icon= and label= of its [autorun] section.
// It is the user's file too: every byte outside the lines set is written back
// as it was read (line ends, a 0x1A, lines of any length).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WriteResult.h"

class AutorunInf {
public:
    AutorunInf() = default;
    // The file's bytes as lines, each with the line end it had.
    explicit AutorunInf(std::string_view bytes);

    // The value of the key in the [autorun] section (the key matched without
    // regard to case, blanks around both trimmed); empty when it is not there.
    std::string Value(std::string_view key) const;
    // Replaces the key's first line, or adds one (and the section if needed);
    // an empty value removes the key's lines. New lines end in CR LF.
    void SetValue(std::string_view key, std::string_view value);

    bool Empty() const { return lines_.empty(); }
    // The lines without their line ends.
    std::vector<std::string> Lines() const;
    // What the file holds when written.
    std::string Bytes() const;
    // Why the file read must not be rewritten (it is no text of lines in the
    // code page: UTF-16, NUL bytes); empty when it may.
    const std::string& NotRewritable() const { return notRewritable_; }

private:
    friend std::optional<AutorunInf> ReadAutorunInf(const std::string& path);

    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\n" or nothing for a last line without one
    };
    std::vector<Line> lines_;
    std::string notRewritable_;
};

// The file's name below the disc folder: an existing one in whatever case its
// letters have (as Windows finds it), else "autorun.inf".
std::string AutorunInfFileName(const std::string& discFolder);

// Nothing when the file cannot be opened.
std::optional<AutorunInf> ReadAutorunInf(const std::string& path);

// Replaces the file whole or not at all. Refused for a file read that must not
// be rewritten, and for a symbolic link at path (dangling or not): the disc
// folder's files are written only inside it.
WriteResult WriteAutorunInf(const std::string& path, const AutorunInf& file);

// The programme that an open= value starts: the part in quotes, else all of it
// up to the first blank ("Autorun\player.exe /menu" gives "Autorun\player.exe").
std::string ProgramOfCommand(std::string_view command);

// The file of an icon= value, less a ",index" that picks an icon inside it.
std::string FileOfIcon(std::string_view icon);
