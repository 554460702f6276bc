// The start-up sequence that the Menu editor runs when it is created and again
// for its New command (all but the window's own captions).
#pragma once

#include <optional>
#include <string>

#include "LanguageTable.h"
#include "ProjectModel.h"
#include "TextCut.h"

// Captures the current directory as the BaseDirectory, loads the remembered
// language and resets the MenuItems to their default menu captions (whole
// characters of the code page whose lead bytes are leads). Returns the
// BaseDirectory: the current directory, or previous when that cannot be had
// (its folder was removed, say). With neither (at start) nothing is done and
// nothing returned: an empty BaseDirectory would put every file at the root of
// the file system.
[[nodiscard]] std::optional<std::string> RunStartUpSequence(ProjectModel& model, LanguageTable& table,
                                                            const LeadBytes& leads, const std::string& previous);

// The default menu captions anew from the table, and every caption reset to them.
void ResetMenuCaptions(ProjectModel& model, const LanguageTable& table, const LeadBytes& leads);
