// The two conversions between colour values and the colour texts that the
// scheme holds and the colour file stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ColourNames.h"

// The value's name in the table, else "$" and eight upper-case hex digits.
std::string ColourToText(ColourValue value);

// A name of the table, else a 32-bit integer: blanks skipped at the start, an
// optional sign, decimal digits or hex digits after "$", "x", "X", "0x" or "0X",
// nothing after the digits. A number must lie in -2147483648 to 4294967295 (a
// negative one is taken in two's complement); anything else is no colour.
std::optional<ColourValue> TextToColour(std::string_view text);

// The error text for a colour text that TextToColour refuses.
std::string NotAnIntegerMessage(std::string_view text);
