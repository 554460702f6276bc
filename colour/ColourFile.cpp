#include "ColourFile.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "FileNames.h"
#include "LineReader.h"
#include "Platform.h"

namespace {

// The fields in the order of the file's lines.
template <typename Scheme>
auto InFileOrder(Scheme& s)
{
    return std::array{&s.BackgroundColour, &s.DescriptionBoxColour, &s.PathBoxColour,
                      &s.ButtonFontColour, &s.DescriptionFontColour, &s.PathFontColour};
}

}  // namespace

bool ReadColourFile(ColourScheme& scheme, const std::string& baseDirectory)
{
    return ReadColourFileNamed(scheme, ColourFileName(baseDirectory));
}

bool ReadColourFileNamed(ColourScheme& scheme, const std::string& file)
{
    scheme = ColourScheme();
    auto reader = LineReader::Open(file);
    if (!reader)
        return false;
    ColourScheme read;
    for (std::string* field : InFileOrder(read))
        reader->Read(*field, kTextLimit);
    if (reader->Failed())
        return false;
    scheme = std::move(read);
    return true;
}

WriteResult SaveColourFile(const ColourScheme& scheme, const std::string& baseDirectory)
{
    // A folder that cannot be created shows up as the file failing to be written.
    platform::CreateFolder(ProjectFolderName(baseDirectory));
    platform::CreateFolder(AutorunFolderName(baseDirectory));
    std::vector<std::string_view> lines;
    for (const std::string* field : InFileOrder(scheme))
        lines.push_back(*field);
    return WriteLines(ColourFileName(baseDirectory), lines);
}
