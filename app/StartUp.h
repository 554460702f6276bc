// The start-up sequence that the Menu editor runs when it is created and again
// for its New command (all but the window's own captions).
#pragma once

#include <string>

#include "LanguageTable.h"
#include "ProjectModel.h"

// Captures the current directory as the BaseDirectory, loads the remembered
// language and resets the MenuItems to their default menu captions. Returns
// the BaseDirectory it captured.
[[nodiscard]] std::string RunStartUpSequence(ProjectModel& model, LanguageTable& table);

// The default menu captions anew from the table, and every caption reset to them.
void ResetMenuCaptions(ProjectModel& model, const LanguageTable& table);
