#include "AutorunInf.h"

#include <algorithm>

#include "DiscPath.h"
#include "Folders.h"
#include "LineWriter.h"
#include "Platform.h"
#include "WholeFile.h"

namespace {

// Far more than any autorun.inf holds; a larger file is read no further and not rewritten.
constexpr std::size_t kFileLimit = 1 << 20;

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

template <typename Lines>
std::optional<Range> AutorunSection(const Lines& lines)
{
    auto header = std::find_if(lines.begin(), lines.end(), [](const auto& line) { return IsAutorunSection(line.text); });
    if (header == lines.end())
        return std::nullopt;
    auto next = std::find_if(header + 1, lines.end(), [](const auto& line) { return IsSection(line.text); });
    return Range{static_cast<std::size_t>(header - lines.begin()) + 1, static_cast<std::size_t>(next - lines.begin())};
}

}  // namespace

AutorunInf::AutorunInf(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos)
        notRewritable_ = "it is not a text of lines in the code page (it holds NUL bytes, as UTF-16 does)";
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view text = bytes.substr(0, lf);
        std::string_view end = lf == std::string_view::npos ? std::string_view() : bytes.substr(lf, 1);
        if (!end.empty() && !text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            end = bytes.substr(lf - 1, 2);
        }
        lines_.push_back({std::string(text), std::string(end)});
        bytes.remove_prefix(text.size() + end.size());
    }
}

std::vector<std::string> AutorunInf::Lines() const
{
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_)
        texts.push_back(line.text);
    return texts;
}

std::string AutorunInf::Bytes() const
{
    std::string bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.end;
    return bytes;
}

std::string AutorunInf::Value(std::string_view key) const
{
    const auto section = AutorunSection(lines_);
    if (!section)
        return {};
    for (std::size_t i = section->begin; i < section->end; ++i) {
        const std::string& text = lines_[i].text;
        if (SameIgnoringCase(KeyOf(text), key))
            return std::string(Trimmed(std::string_view(text).substr(text.find('=') + 1)));
    }
    return {};
}

void AutorunInf::SetValue(std::string_view key, std::string_view value)
{
    const Line line{std::string(key) + "=" + std::string(value), "\r\n"};
    auto section = AutorunSection(lines_);
    if (!section) {
        if (value.empty())
            return;
        lines_.insert(lines_.begin(), {Line{"[autorun]", "\r\n"}, line});
        return;
    }
    bool placed = false;
    for (std::size_t i = section->begin; i < section->end;) {
        if (!SameIgnoringCase(KeyOf(lines_[i].text), key)) {
            ++i;
        } else if (!placed && !value.empty()) {
            lines_[i++].text = line.text;  // its own line end stays
            placed = true;
        } else {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            --section->end;
        }
    }
    if (placed || value.empty())
        return;
    // After the section's last line that is not blank.
    std::size_t at = section->end;
    while (at > section->begin && Trimmed(lines_[at - 1].text).empty())
        --at;
    // A last line without a line end gets one, so that the new line is a line of its own.
    if (lines_[at - 1].end.empty())
        lines_[at - 1].end = "\r\n";
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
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
    const WholeFile file = ReadWholeFile(path, kFileLimit);
    if (file.outcome == WholeRead::CannotOpen)
        return std::nullopt;
    AutorunInf read(file.bytes);
    if (file.outcome == WholeRead::Failed)
        read.notRewritable_ = "it could not be read to its end";
    else if (file.outcome == WholeRead::TooLarge)
        read.notRewritable_ = "it is larger than " + std::to_string(kFileLimit) + " bytes";
    return read;
}

WriteResult WriteAutorunInf(const std::string& path, const AutorunInf& file)
{
    if (!file.NotRewritable().empty())
        return WriteFailure{path, file.NotRewritable() + ": Varnadel leaves it as it is"};
    // Not std::filesystem: it would bring most of a megabyte into the player, which reads this file.
    if (platform::IsSymbolicLink(path))
        return WriteFailure{path, "it is a symbolic link: Varnadel writes the disc folder's files only inside it"};
    return WriteText(path, file.Bytes());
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
