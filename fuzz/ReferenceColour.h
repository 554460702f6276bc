// Colour texts read the long way, with the tests' own colour-name table: the
// yardstick the program's colour conversions are fuzzed against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of a colour text: a name of the table (A to Z in any case), else a
// 32-bit integer in decimal or hex; nothing when it is neither.
std::optional<std::uint32_t> ReferenceTextToColour(std::string_view text);

// The value's name, else "$" and eight upper-case hex digits.
std::string ReferenceColourToText(std::uint32_t value);
