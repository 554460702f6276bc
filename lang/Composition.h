// How texts of the language table are combined into captions.
#pragma once

#include <string>

#include "LanguageTable.h"
#include "TextCut.h"

std::string MenuEditorCaption(const LanguageTable& table);     // "Varnadel 1.6 [Menu Editor]"
std::string SectionEditorCaption(const LanguageTable& table);  // "Varnadel 1.6  [Section Editor]", two blanks
std::string ColourEditorCaption(const LanguageTable& table);   // "Colour"
std::string MenuPreviewCaption(const LanguageTable& table);    // "Varnadel 1.6 [Try the menu]"
std::string DescriptionLabel(const LanguageTable& table);      // "Description:"
// Stored values, so cut to 255 bytes (whole characters of the code page whose
// lead bytes are leads): a Load gives back what a Save wrote.
std::string DefaultMenuCaption(const LanguageTable& table, int k, const LeadBytes& leads);  // "Menu item 3"
std::string DefaultEntryName(const LanguageTable& table, int k, const LeadBytes& leads);    // "Entry 3"

// A button's text as plain text: each "&" that marks a shortcut letter goes,
// "&&" stands for one "&".
std::string WithoutShortcutMark(const std::string& text);
