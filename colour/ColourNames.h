// The colour values of the player's screens and the table of their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// 0x00BBGGRR, or kSystemColour plus a Windows system colour index.
using ColourValue = std::uint32_t;

inline constexpr ColourValue kSystemColour = 0x80000000;
inline constexpr ColourValue kNoColour = 0x1FFFFFFF;       // "clNone"
inline constexpr ColourValue kDefaultColour = 0x20000000;  // "clDefault"

// The name of a value of the table.
std::optional<std::string_view> ColourName(ColourValue value);

// The value of a name of the table, letters A to Z compared without regard to case.
std::optional<ColourValue> NamedColour(std::string_view name);
