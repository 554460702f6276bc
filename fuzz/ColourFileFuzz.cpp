// The Colour editor's Load on fuzzed bytes: the six texts as the reference
// rule reads them, the colours painted as the reference conversion of those
// texts gives them (in the painting order, blank texts skipped, clDefault as
// the field's default, stopping at the first text that is no colour), and a
// Save that writes the six texts back, each ended by CR LF.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ApplyColourScheme.h"
#include "ColourFile.h"
#include "FileNames.h"
#include "ReadBack.h"
#include "ReferenceColour.h"
#include "ReferenceReader.h"
#include "ScratchFolder.h"

namespace {

enum Part { kBackground, kDescriptionBox, kPathBox, kButtonFont, kDescriptionFont, kPathFont };
using Painting = std::vector<std::pair<Part, std::uint32_t>>;

// The defaults of the six fields in the order of the file.
const char* const kDefaults[] = {"clBtnFace", "clBtnFace", "clNavy", "clWindowText", "clWindowText", "clWhite"};

bool Blank(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

// The painting the texts (in the order of the file) call for, and the error
// text it stops with.
std::pair<Painting, std::string> ReferencePainting(const std::array<std::string, 6>& texts)
{
    Painting painting;
    for (Part part : {kButtonFont, kBackground, kDescriptionBox, kPathBox, kDescriptionFont, kPathFont}) {
        const std::string& text = texts[part];
        if (Blank(text))
            continue;
        auto value = ReferenceTextToColour(text);
        if (!value)
            return {painting, "'" + text + "' is not a valid integer value"};
        if (*value == 0x20000000)
            value = ReferenceTextToColour(kDefaults[part]);
        painting.emplace_back(part, *value);
    }
    return {painting, ""};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string_view bytes = Bytes(data, size);
    folder.Write("Project/Autorun/Colour.auf", bytes);

    ColourScheme loaded{"was", "set", "before", "the", "Load", "."};
    Require(ReadColourFile(loaded, folder.Base()), "the colour file loads");
    std::array<std::string, 6> expected;  // a Load empties all six first
    ReferenceReader reference(bytes);
    for (std::string& text : expected)
        reference.Read(text, 255);
    const std::array<std::string, 6> texts{loaded.BackgroundColour, loaded.DescriptionBoxColour,
                                           loaded.PathBoxColour,    loaded.ButtonFontColour,
                                           loaded.DescriptionFontColour, loaded.PathFontColour};
    Require(texts == expected, "the six texts as the reference reads them");

    Painting painted;
    const auto painter = [&painted](Part part) { return [&painted, part](ColourValue v) { painted.emplace_back(part, v); }; };
    const auto error = ApplyColourScheme(loaded, {painter(kBackground), painter(kDescriptionBox), painter(kPathBox),
                                                  painter(kButtonFont), painter(kDescriptionFont), painter(kPathFont)});
    const auto [painting, stop] = ReferencePainting(expected);
    Require(painted == painting, "the colours painted as the reference converts the texts");
    Require(error.value_or("") == stop, "the painting stops at the first bad text with its error text");

    Require(static_cast<bool>(SaveColourFile(loaded, folder.Base())), "the colours save");
    std::string file;
    for (const std::string& text : expected)
        file += text + "\r\n";
    Require(ReadBack(ColourFileName(folder.Base())) == file, "the Save writes the six texts, each with CR LF");
    return 0;
}
