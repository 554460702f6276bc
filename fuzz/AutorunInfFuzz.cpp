// autorun.inf as a user's file may hold anything: read, changed and written,
// it reads back as written, the keys set hold, and every byte of the lines
// that were not set is written back as it was.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "AutorunInf.h"
#include "ReadBack.h"
#include "ScratchFolder.h"

namespace {

struct RawLine {
    std::string text;  // up to the LF, its CR included
    bool ended;        // an LF follows
};

std::vector<RawLine> RawLines(std::string_view bytes)
{
    std::vector<RawLine> lines;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        lines.push_back({std::string(bytes.substr(0, lf)), lf != std::string_view::npos});
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    }
    return lines;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Blankless(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The lines outside what setting open= and label= may touch: the keys' lines
// in the first [autorun] section, and that section's header when asked. A
// section added at the top takes in the lines before the first header.
std::vector<RawLine> Untouched(std::vector<RawLine> lines, bool dropHeader, bool topInSection)
{
    std::vector<RawLine> kept;
    bool inSection = topInSection, seen = topInSection;
    for (RawLine& line : lines) {
        std::string text = line.text;
        if (!text.empty() && text.back() == '\r' && line.ended)
            text.pop_back();
        const std::string trimmed = Blankless(text);
        if (!trimmed.empty() && trimmed.front() == '[') {
            inSection = !seen && Lower(trimmed) == "[autorun]";
            seen = seen || inSection;
            if (inSection && dropHeader)
                continue;
        } else if (inSection) {
            const std::string key = Lower(Blankless(text.substr(0, text.find('='))));
            if (text.find('=') != std::string::npos && (key == "open" || key == "label"))
                continue;
        }
        kept.push_back(std::move(line));
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string_view original = Bytes(data, size);
    const std::string path = folder.Write("autorun.inf", original);
    auto file = ReadAutorunInf(path);
    Require(file.has_value(), "a regular file is read");
    file->SetValue("open", "Autorun\\Player.exe");
    file->SetValue("label", "Disc");
    Require(file->Value("open") == "Autorun\\Player.exe" && file->Value("label") == "Disc", "the keys set hold");
    const bool written = static_cast<bool>(WriteAutorunInf(path, *file));
    if (original.find('\0') != std::string_view::npos) {
        Require(!written && ReadBack(path) == original, "a file with NUL bytes is refused and left as it was");
        return 0;
    }
    Require(written, "the file is written");
    const std::string back = ReadBack(path);
    const auto again = ReadAutorunInf(path);
    Require(again.has_value() && again->Bytes() == back && again->Lines() == file->Lines(), "it reads back as written");

    const auto originalLines = RawLines(original);
    const bool hadSection = std::any_of(originalLines.begin(), originalLines.end(), [](const RawLine& line) {
        std::string text = line.text;
        if (!text.empty() && text.back() == '\r' && line.ended)
            text.pop_back();
        return Lower(Blankless(text)) == "[autorun]";
    });
    const auto before = Untouched(originalLines, false, !hadSection);
    const auto after = Untouched(RawLines(back), !hadSection, false);
    Require(before.size() == after.size(), "no line outside the keys set comes or goes");
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Only a last line without a line end may gain one, when a key is added after it.
        const bool same = before[i].text == after[i].text && (before[i].ended == after[i].ended || !before[i].ended);
        const bool gainedCr = !before[i].ended && after[i].ended && after[i].text == before[i].text + "\r";
        Require(same || gainedCr, "every line outside the keys set is written back as it was");
    }
    return 0;
}
