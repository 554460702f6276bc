// The 30 interface texts of the current language, numbered 1 to 30 as the
// lines of the language file they come from.
#pragma once

#include <array>
#include <string>

inline constexpr int kLanguageLines = 30;

struct LanguageTable {
    std::array<std::string, kLanguageLines> entries;  // each at most 255 bytes

    const std::string& LanguageText(int n) const { return entries.at(static_cast<std::size_t>(n - 1)); }
};
