#include "AutorunInf.h"

#include <algorithm>

#include "DiscPath.h"
#include "LineReader.h"
#include "Platform.h"

namespace {

// Long enough for any line Windows reads from the file; a longer one is cut.
constexpr std::size_t kLineLimit = 4096;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return folded(x) == folded(y); });
}

bool IsSection(std::string_view line)
{
    line = Trimmed(line);
    return !line.empty() && line.front() == '[';
}

bool IsAutorunSection(std::string_view line)
{
    return SameIgnoringCase(Trimmed(line), "[autorun]");
}

// The key of a "key=value" line, empty for any other line.
std::string_view KeyOf(std::string_view line)
{
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
}

// The lines of the [autorun] section, the header excluded: [begin, end).
struct Range {
    std::size_t begin;
    std::size_t end;
};

std::optional<Range> AutorunSection(const std::vector<std::string>& lines)
{
    auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return IsAutorunSection(line); });
    if (header == lines.end())
        return std::nullopt;
    auto next = std::find_if(header + 1, lines.end(), [](const std::string& line) { return IsSection(line); });
    return Range{static_cast<std::size_t>(header - lines.begin()) + 1, static_cast<std::size_t>(next - lines.begin())};
}

}  // namespace

std::string AutorunInf::Value(std::string_view key) const
{
    const auto section = AutorunSection(lines);
    if (!section)
        return {};
    for (std::size_t i = section->begin; i < section->end; ++i)
        if (SameIgnoringCase(KeyOf(lines[i]), key))
            return std::string(Trimmed(std::string_view(lines[i]).substr(lines[i].find('=') + 1)));
    return {};
}

void AutorunInf::SetValue(std::string_view key, std::string_view value)
{
    const std::string line = std::string(key) + "=" + std::string(value);
    auto section = AutorunSection(lines);
    if (!section) {
        if (value.empty())
            return;
        lines.insert(lines.begin(), {"[autorun]", line});
        return;
    }
    bool placed = false;
    for (std::size_t i = section->begin; i < section->end;) {
        if (!SameIgnoringCase(KeyOf(lines[i]), key)) {
            ++i;
        } else if (!placed && !value.empty()) {
            lines[i++] = line;
            placed = true;
        } else {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            --section->end;
        }
    }
    if (placed || value.empty())
        return;
    // After the section's last line that is not blank.
    std::size_t at = section->end;
    while (at > section->begin && Trimmed(lines[at - 1]).empty())
        --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

std::string AutorunInfFileName(const std::string& discFolder)
{
    const DiscFile existing = FindOnDisc(discFolder, "autorun.inf");
    if (existing.outcome == DiscLookup::Found)
        return existing.file;
    return discFolder + platform::kSeparator + "autorun.inf";
}

std::optional<AutorunInf> ReadAutorunInf(const std::string& path)
{
    auto reader = LineReader::Open(path);
    if (!reader)
        return std::nullopt;
    AutorunInf file;
    std::string line;
    while (reader->Read(line, kLineLimit)) {
        if (reader->Ended() && line.empty())
            break;
        file.lines.push_back(line);
    }
    return file;
}

WriteResult WriteAutorunInf(const std::string& path, const AutorunInf& file)
{
    return WriteLines(path, std::vector<std::string_view>(file.lines.begin(), file.lines.end()));
}

std::string ProgramOfCommand(std::string_view command)
{
    command = Trimmed(command);
    if (!command.empty() && command.front() == '"') {
        const auto close = command.find('"', 1);
        return std::string(command.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return std::string(command.substr(0, command.find_first_of(" \t")));
}

std::string FileOfIcon(std::string_view icon)
{
    icon = Trimmed(icon);
    const auto comma = icon.rfind(',');
    if (comma != std::string_view::npos) {
        std::string_view index = Trimmed(icon.substr(comma + 1));
        if (!index.empty() && index.front() == '-')
            index.remove_prefix(1);
        if (!index.empty() && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
            icon = Trimmed(icon.substr(0, comma));
    }
    if (icon.size() >= 2 && icon.front() == '"' && icon.back() == '"')
        icon = icon.substr(1, icon.size() - 2);
    return std::string(icon);
}
