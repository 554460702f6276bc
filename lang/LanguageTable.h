// The interface texts of the current language, numbered from 1 as the lines
// of the language file they come from.
#pragma once

#include <array>
#include <string>

#include "LanguageLines.h"

// Every language file has had these lines from the start.
inline constexpr int kFirstLanguageLines = 30;
// The lines after them came later (the menu's preview and the disc): a file
// that lacks one leaves its text as it was.
inline constexpr int kLanguageLines = 99;
static_assert(kSpareLine == kFirstLanguageLines && kDiffersInImage == kLanguageLines);

// The table before any file is read: the first lines empty, the later ones in
// English, so that a language file written before them still shows a text.
std::array<std::string, kLanguageLines> BuiltInLanguageTexts();

struct LanguageTable {
    std::array<std::string, kLanguageLines> entries = BuiltInLanguageTexts();  // each at most 255 bytes

    const std::string& LanguageText(int n) const { return entries.at(static_cast<std::size_t>(n - 1)); }
};
