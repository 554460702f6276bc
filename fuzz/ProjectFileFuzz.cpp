// Both Loads of the project file on fuzzed bytes: bounded values, and a Save
// after the Loads writes back exactly the values that were read.
#include <string>

#include "ByteLimits.h"
#include "FileNames.h"
#include "ProjectFiles.h"
#include "ScratchFolder.h"

namespace {

void RequireBounded(const std::string& value, std::size_t limit)
{
    Require(value.size() <= limit, "no value longer than its limit");
    Require(value.find('\n') == std::string::npos, "no value holds an LF");
}

void RequireBounded(const ProjectModel& model)
{
    for (const MenuItem& item : model.items) {
        RequireBounded(item.caption, kTextLimit);
        RequireBounded(item.description, kTextLimit);
    }
    for (const Section& section : model.sections)
        for (const SectionEntry& entry : section.entries) {
            RequireBounded(entry.name, kTextLimit);
            RequireBounded(entry.description, kTextLimit);
            RequireBounded(entry.path, kPathLimit);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    folder.Write("Project/Autorun/Autorun.auf", Bytes(data, size));

    ProjectModel loaded;
    Require(ReadMenuHalf(loaded, folder.Base()), "the menu half loads");
    Require(ReadSectionHalf(loaded, folder.Base()), "the section half loads");
    RequireBounded(loaded);

    Require(static_cast<bool>(WriteProjectFile(loaded, folder.Base())), "the project saves");
    ProjectModel again;
    ReadMenuHalf(again, folder.Base());
    ReadSectionHalf(again, folder.Base());
    Require(loaded.items == again.items && loaded.sections == again.sections, "a Save after a Load writes back the values read");
    return 0;
}
