#include "LanguageFile.h"

#include <string_view>
#include <utility>

#include "FileNames.h"
#include "LineReader.h"

namespace {

// Where the line reader stops the first value: a line feed, or 0x1A, which ends the file.
constexpr std::string_view kLineEnders = "\n\x1a";

void ReadEntries(LineReader& reader, LanguageTable& table)
{
    for (int n = 1; n <= kFirstLanguageLines; ++n)
        if (!reader.Read(table.entries[static_cast<std::size_t>(n - 1)], kTextLimit))
            return;
    // A later line counts only where the file has it: one that ends after
    // line 30 keeps the texts of the lines added since.
    for (int n = kFirstLanguageLines + 1; n <= kLanguageLines; ++n) {
        std::string line;
        if (!reader.Read(line, kTextLimit) || (line.empty() && reader.Ended()))
            return;
        table.entries[static_cast<std::size_t>(n - 1)] = std::move(line);
    }
}

}  // namespace

bool ReadLanguageFile(LanguageTable& table, const std::string& path)
{
    auto reader = LineReader::Open(path);
    if (!reader)
        return false;
    // Read over a copy, so that a read error leaves the table as it was.
    LanguageTable read = table;
    ReadEntries(*reader, read);
    if (reader->Failed())
        return false;
    table = std::move(read);
    return true;
}

void LoadRememberedLanguage(LanguageTable& table, const std::string& baseDirectory)
{
    std::string candidate;
    if (auto settings = LineReader::Open(ProgramSettingsFileName(baseDirectory)))
        if (!settings->Read(candidate, kTextLimit))
            candidate.clear();
    if (!candidate.empty())
        candidate = NameFromBaseDirectory(baseDirectory, candidate);
    const std::string fallback = FallbackLanguageFileName(baseDirectory);
    if (candidate.empty())
        candidate = fallback;
    // One that cannot be opened or read gives way to the fallback; a fallback
    // that fails too leaves the table as it was.
    if (!ReadLanguageFile(table, candidate) && candidate != fallback)
        static_cast<void>(ReadLanguageFile(table, fallback));
}

std::optional<std::string> LanguageChoiceRefusal(const std::string& path)
{
    if (path.size() > kTextLimit)
        return "its path is longer than the " + std::to_string(kTextLimit) + " bytes that Settings.auf can hold";
    if (path.find_first_of(kLineEnders) != std::string::npos)
        return "its path holds a line break or an end-of-file byte (1A), and Settings.auf keeps only what comes "
               "before it";
    return std::nullopt;
}

WriteResult SaveLanguageChoice(const std::string& baseDirectory, const std::string& path)
{
    return WriteText(ProgramSettingsFileName(baseDirectory), path);
}
