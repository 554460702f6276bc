// Colour texts of any bytes against the reference parser, and every value's
// text against the reference's: the same colour or the same refusal.
#include <cstring>
#include <string>

#include "ColourText.h"
#include "ReferenceColour.h"
#include "ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Bytes(data, size);
    const auto value = TextToColour(text);
    Require(value == ReferenceTextToColour(text), "the text reads as the reference reads it");
    if (value)
        Require(ColourToText(*value) == ReferenceColourToText(*value), "its value's text as the reference writes it");
    if (size >= 4) {
        std::uint32_t raw;
        std::memcpy(&raw, data, sizeof raw);
        Require(ColourToText(raw) == ReferenceColourToText(raw), "any value's text as the reference writes it");
    }
    return 0;
}
