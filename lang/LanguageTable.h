// The interface texts of the current language, numbered from 1 as the lines of
// the language file they come from.
#pragma once

#include <array>
#include <string>

// Lines 1 to 30 start empty and follow the reading rule to the letter.
inline constexpr int kDesignedLanguageLines = 30;
// Lines 31 on came later (the menu's preview and the disc): each starts with
// its English text, which a file that lacks the line leaves in place.
inline constexpr int kLanguageLines = 60;

struct LanguageTable {
    LanguageTable();

    std::array<std::string, kLanguageLines> entries;  // each at most 255 bytes

    const std::string& LanguageText(int n) const { return entries.at(static_cast<std::size_t>(n - 1)); }
};
