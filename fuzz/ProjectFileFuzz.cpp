// Both Loads of the project file on fuzzed bytes against the reference rule,
// value for value, over a model whose every value was set before; then the
// Save writes exactly the values held, each ended by CR LF.
#include <string>
#include <vector>

#include "FileNames.h"
#include "ProjectFiles.h"
#include "ReadBack.h"
#include "ReferenceReader.h"
#include "ScratchFolder.h"

namespace {

// Every value distinct, so a value the Load should have left shows if it moved.
ProjectModel Marked()
{
    ProjectModel model;
    int n = 0;
    for (MenuItem& item : model.items) {
        item.caption = "caption " + std::to_string(++n);
        item.description = "description " + std::to_string(n);
    }
    for (Section& section : model.sections)
        for (SectionEntry& entry : section.entries) {
            entry.name = "name " + std::to_string(++n);
            entry.description = "description " + std::to_string(n);
            entry.path = "path " + std::to_string(n);
        }
    return model;
}

// The values in the order of the file's lines, with the limit of each.
std::vector<std::pair<std::string*, std::size_t>> Lines(ProjectModel& model)
{
    std::vector<std::pair<std::string*, std::size_t>> lines;
    for (MenuItem& item : model.items)
        lines.emplace_back(&item.caption, 255);
    for (MenuItem& item : model.items)
        lines.emplace_back(&item.description, 255);
    for (Section& section : model.sections) {
        for (SectionEntry& entry : section.entries)
            lines.emplace_back(&entry.name, 255);
        for (SectionEntry& entry : section.entries)
            lines.emplace_back(&entry.description, 255);
        for (SectionEntry& entry : section.entries)
            lines.emplace_back(&entry.path, 511);
    }
    return lines;
}

// What the reference reads into each half: the menu half from line 1, the
// section half after twenty lines thrown away.
ProjectModel ByTheReference(std::string_view bytes)
{
    ProjectModel expected = Marked();
    const auto lines = Lines(expected);
    ReferenceReader menu(bytes);
    for (std::size_t n = 0; n < 20; ++n)
        menu.Read(*lines[n].first, lines[n].second);
    ReferenceReader sections(bytes);
    std::string skipped;
    for (std::size_t n = 0; n < 20; ++n)
        sections.Read(skipped, 0);
    for (std::size_t n = 20; n < lines.size(); ++n)
        sections.Read(*lines[n].first, lines[n].second);
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string_view bytes = Bytes(data, size);
    folder.Write("Project/Autorun/Autorun.auf", bytes);

    ProjectModel loaded = Marked();
    Require(ReadMenuHalf(loaded, folder.Base()), "the menu half loads");
    Require(ReadSectionHalf(loaded, folder.Base()), "the section half loads");
    ProjectModel expected = ByTheReference(bytes);
    Require(loaded.items == expected.items, "the menu half as the reference reads it");
    Require(loaded.sections == expected.sections, "the section half as the reference reads it");

    Require(static_cast<bool>(WriteProjectFile(loaded, folder.Base())), "the project saves");
    std::string file;
    for (const auto& [value, limit] : Lines(expected))
        file += *value + "\r\n";
    Require(ReadBack(ProjectFileName(folder.Base())) == file, "the Save writes the 320 values, each with CR LF");
    return 0;
}
