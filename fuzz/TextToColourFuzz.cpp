// Colour texts of any bytes: a text that is a colour names a value whose own
// text reads back as the same value, whatever the case of its letters.
#include <string>

#include "ColourText.h"
#include "ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Bytes(data, size);
    const auto value = TextToColour(text);
    if (!value)
        return 0;
    const std::string canonical = ColourToText(*value);
    Require(TextToColour(canonical) == value, "a value's own text reads back as the value");

    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    Require(TextToColour(upper) == value, "letters A to Z are read without regard to case");
    return 0;
}
