// The Colour editor's Load on fuzzed bytes, painted through no-op painters:
// bounded texts, painting that stops at the first bad text, and a Save after
// the Load that writes back exactly the texts that were read.
#include <string>

#include "ApplyColourScheme.h"
#include "ByteLimits.h"
#include "ColourFile.h"
#include "ColourText.h"
#include "ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    folder.Write("Project/Autorun/Colour.auf", Bytes(data, size));

    ColourScheme loaded;
    Require(ReadColourFile(loaded, folder.Base()), "the colour file loads");
    for (const std::string* text : {&loaded.BackgroundColour, &loaded.DescriptionBoxColour, &loaded.PathBoxColour,
                                    &loaded.ButtonFontColour, &loaded.DescriptionFontColour, &loaded.PathFontColour}) {
        Require(text->size() <= kTextLimit, "no colour text longer than 255 bytes");
        Require(text->find('\n') == std::string::npos, "no colour text holds an LF");
    }

    int painted = 0;
    const PaintColour count = [&painted](ColourValue) { ++painted; };
    const auto error = ApplyColourScheme(loaded, {count, count, count, count, count, count});
    Require(painted <= 6, "each field painted at most once");
    if (error)
        Require(painted < 6 && error->ends_with("' is not a valid integer value"), "a bad text stops the painting");

    Require(static_cast<bool>(SaveColourFile(loaded, folder.Base())), "the colours save");
    ColourScheme again;
    ReadColourFile(again, folder.Base());
    Require(again == loaded, "a Save after a Load writes back the texts read");
    return 0;
}
