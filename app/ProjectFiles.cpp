#include "ProjectFiles.h"

#include <string_view>
#include <utility>
#include <vector>

#include "FileNames.h"
#include "LineReader.h"

std::string ProjectFileContent(const ProjectModel& model)
{
    std::vector<std::string_view> lines;
    lines.reserve(320);
    for (const MenuItem& item : model.items)
        lines.push_back(item.caption);
    for (const MenuItem& item : model.items)
        lines.push_back(item.description);
    for (const Section& section : model.sections) {
        for (const SectionEntry& entry : section.entries)
            lines.push_back(entry.name);
        for (const SectionEntry& entry : section.entries)
            lines.push_back(entry.description);
        for (const SectionEntry& entry : section.entries)
            lines.push_back(entry.path);
    }
    return LinesText(lines);
}

WriteResult WriteProjectFile(const ProjectModel& model, const std::string& baseDirectory)
{
    return WriteText(ProjectFileName(baseDirectory), ProjectFileContent(model));
}

WriteResult WriteProjectSettingsFile(const LanguageTable& table, const std::string& baseDirectory)
{
    return WriteLines(ProjectSettingsFileName(baseDirectory),
                      {table.LanguageText(kDefaultCaptionStem), table.LanguageText(kExit), table.LanguageText(kBrowseCd),
                       table.LanguageText(kBack), table.LanguageText(kDefaultEntryStem)});
}

namespace {

bool ReadMenuHalfOf(ProjectModel& model, const std::string& file)
{
    auto reader = LineReader::Open(file);
    if (!reader)
        return false;
    // Read over a copy, so that a read error leaves the model as it was.
    auto items = model.items;
    for (MenuItem& item : items)
        reader->Read(item.caption, kTextLimit);
    for (MenuItem& item : items)
        reader->Read(item.description, kTextLimit);
    if (reader->Failed())
        return false;
    model.items = std::move(items);
    return true;
}

bool ReadSectionHalfOf(ProjectModel& model, const std::string& file)
{
    auto reader = LineReader::Open(file);
    if (!reader)
        return false;
    for (int line = 1; line <= 2 * kMenuItems; ++line)
        reader->Skip();
    auto sections = model.sections;
    for (Section& section : sections) {
        for (SectionEntry& entry : section.entries)
            reader->Read(entry.name, kTextLimit);
        for (SectionEntry& entry : section.entries)
            reader->Read(entry.description, kTextLimit);
        for (SectionEntry& entry : section.entries)
            reader->Read(entry.path, kPathLimit);
    }
    if (reader->Failed())
        return false;
    model.sections = std::move(sections);
    return true;
}

}  // namespace

bool ReadMenuHalf(ProjectModel& model, const std::string& baseDirectory)
{
    return ReadMenuHalfOf(model, ProjectFileName(baseDirectory));
}

bool ReadSectionHalf(ProjectModel& model, const std::string& baseDirectory)
{
    return ReadSectionHalfOf(model, ProjectFileName(baseDirectory));
}

bool ReadProjectFileNamed(ProjectModel& model, const std::string& file)
{
    const bool menu = ReadMenuHalfOf(model, file);
    return ReadSectionHalfOf(model, file) && menu;
}
