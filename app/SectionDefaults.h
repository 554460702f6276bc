// The default entry names that the Section editor gives to the entries of the
// sections: entry k gets LanguageTable line 15, a blank and k.
#pragma once

#include "LanguageTable.h"
#include "ProjectModel.h"
#include "TextCut.h"

// Every entry of every section: its default entry name, no description, no path.
void ResetSections(ProjectModel& model, const LanguageTable& table, const LeadBytes& leads);

// The entries of the section that have no name get their default entry names.
void NameEmptyEntries(Section& section, const LanguageTable& table, const LeadBytes& leads);
