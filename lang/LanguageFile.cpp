#include "LanguageFile.h"

#include "FileNames.h"
#include "LineReader.h"
#include "Platform.h"

bool ReadLanguageFile(LanguageTable& table, const std::string& path)
{
    auto reader = LineReader::Open(path);
    if (!reader)
        return false;
    for (std::string& entry : table.entries)
        if (!reader->Read(entry, kTextLimit))
            break;
    return true;
}

void LoadRememberedLanguage(LanguageTable& table, const std::string& baseDirectory)
{
    std::string candidate;
    if (auto settings = LineReader::Open(ProgramSettingsFileName(baseDirectory)))
        settings->Read(candidate, kTextLimit);
    if (candidate.empty() || !platform::ReadOnlyFile::Open(candidate))
        candidate = FallbackLanguageFileName(baseDirectory);
    ReadLanguageFile(table, candidate);
}

bool CanRememberLanguage(const std::string& path)
{
    return path.size() <= kTextLimit;
}

std::optional<WriteFailure> SaveLanguageChoice(const std::string& baseDirectory, const std::string& path)
{
    return WriteText(ProgramSettingsFileName(baseDirectory), path);
}
