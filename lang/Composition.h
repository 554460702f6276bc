// How texts of the language table are combined into captions.
#pragma once

#include <string>

#include "LanguageTable.h"
#include "TextCut.h"

std::string MenuEditorCaption(const LanguageTable& table);     // "Varnadel 1.6 [" + 6 + "]"
std::string SectionEditorCaption(const LanguageTable& table);  // "Varnadel 1.6  [" + 5 + "]"
std::string ColourEditorCaption(const LanguageTable& table);   // entry 4
std::string MenuPreviewCaption(const LanguageTable& table);    // "Varnadel 1.6 [" + 31 without its "&" + "]"
std::string DescriptionLabel(const LanguageTable& table);      // entry 9 + ":"
// Stored values, so cut to 255 bytes (whole characters of the code page whose
// lead bytes are leads): a Load gives back what a Save wrote.
std::string DefaultMenuCaption(const LanguageTable& table, int k, const LeadBytes& leads);  // entry 7 + " " + k
std::string DefaultEntryName(const LanguageTable& table, int k, const LeadBytes& leads);    // entry 15 + " " + k

// A button's text as plain text: each "&" that marks a shortcut letter goes,
// "&&" stands for one "&".
std::string WithoutShortcutMark(const std::string& text);
