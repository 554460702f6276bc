#include "SectionDefaults.h"

#include "Composition.h"

void ResetSections(ProjectModel& model, const LanguageTable& table, const LeadBytes& leads)
{
    for (Section& section : model.sections)
        for (int e = 1; e <= kEntries; ++e)
            section.Entry(e) = {DefaultEntryName(table, e, leads), std::string(), std::string()};
}

void NameEmptyEntries(Section& section, const LanguageTable& table, const LeadBytes& leads)
{
    for (int e = 1; e <= kEntries; ++e)
        if (section.Entry(e).name.empty())
            section.Entry(e).name = DefaultEntryName(table, e, leads);
}
