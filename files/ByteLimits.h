// The most bytes a stored value may hold: a text (caption, description, name,
// language line) or a programme path.
#pragma once

#include <cstddef>

inline constexpr std::size_t kTextLimit = 255;
inline constexpr std::size_t kPathLimit = 511;
