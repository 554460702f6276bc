#include "Composition.h"

#include "LineReader.h"

std::string MenuEditorCaption(const LanguageTable& table)
{
    return "Varnadel 1.6 [" + table.LanguageText(6) + "]";
}

std::string SectionEditorCaption(const LanguageTable& table)
{
    return "Varnadel 1.6  [" + table.LanguageText(5) + "]";
}

std::string ColourEditorCaption(const LanguageTable& table)
{
    return table.LanguageText(4);
}

std::string MenuPreviewCaption(const LanguageTable& table)
{
    return "Varnadel 1.6 [" + WithoutShortcutMark(table.LanguageText(31)) + "]";
}

std::string DescriptionLabel(const LanguageTable& table)
{
    return table.LanguageText(9) + ":";
}

std::string DefaultMenuCaption(const LanguageTable& table, int k, const LeadBytes& leads)
{
    return CutToLimit(table.LanguageText(7) + " " + std::to_string(k), kTextLimit, leads);
}

std::string DefaultEntryName(const LanguageTable& table, int k, const LeadBytes& leads)
{
    return CutToLimit(table.LanguageText(15) + " " + std::to_string(k), kTextLimit, leads);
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
