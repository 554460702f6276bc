// The start-up sequence that the Menu editor runs when it is created and again
// for its New command (all but the window's own captions).
#pragma once

#include <string>

#include "LanguageTable.h"
#include "ProjectModel.h"
#include "TextCut.h"

// Captures the current directory as the BaseDirectory, loads the remembered
// language and resets the MenuItems to their default menu captions (whole
// characters of the code page whose lead bytes are leads). False when the
// current directory cannot be had: the BaseDirectory keeps what it held, and
// while it has none (at start) nothing else is done.
[[nodiscard]] bool RunStartUpSequence(ProjectModel& model, LanguageTable& table, std::string& baseDirectory,
                                      const LeadBytes& leads);

// The default menu captions anew from the table, and every caption reset to them.
void ResetMenuCaptions(ProjectModel& model, const LanguageTable& table, const LeadBytes& leads);
