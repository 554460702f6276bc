#include "Composition.h"

#include "LineReader.h"

std::string MenuEditorCaption(const LanguageTable& table)
{
    return std::string(kProgramNameAndVersion) + " [" + table.LanguageText(kMenuEditorName) + "]";
}

std::string SectionEditorCaption(const LanguageTable& table)
{
    return std::string(kProgramNameAndVersion) + "  [" + table.LanguageText(kSectionEditorName) + "]";
}

std::string ColourEditorCaption(const LanguageTable& table)
{
    return table.LanguageText(kColourEditorName);
}

std::string MenuPreviewCaption(const LanguageTable& table)
{
    return std::string(kProgramNameAndVersion) + " [" + WithoutShortcutMark(table.LanguageText(kTryTheMenu)) + "]";
}

std::string DescriptionLabel(const LanguageTable& table)
{
    return table.LanguageText(kDescription) + ":";
}

std::string DefaultMenuCaption(const LanguageTable& table, int k, const LeadBytes& leads)
{
    return CutToLimit(table.LanguageText(kDefaultCaptionStem) + " " + std::to_string(k), kTextLimit, leads);
}

std::string DefaultEntryName(const LanguageTable& table, int k, const LeadBytes& leads)
{
    return CutToLimit(table.LanguageText(kDefaultEntryStem) + " " + std::to_string(k), kTextLimit, leads);
}

std::string WithoutShortcutMark(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}
