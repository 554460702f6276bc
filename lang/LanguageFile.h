// Reading language files, and the program settings file that remembers which
// one is in use. Language files fail silently: nothing here shows a message.
#pragma once

#include <optional>
#include <string>

#include "LanguageTable.h"
#include "LineWriter.h"

// False, with the table unchanged, when the file cannot be opened or fails
// while read; a short or malformed file still counts as read.
[[nodiscard]] bool ReadLanguageFile(LanguageTable& table, const std::string& path);

// Reads the language named by the program settings file (a name relative to
// the BaseDirectory is sought below it), else (when that file or the one it
// names cannot be opened or read) the fallback
// Languages/English.lng; when that fails too the table keeps its texts.
void LoadRememberedLanguage(LanguageTable& table, const std::string& baseDirectory);

// Why the program settings file could not give path back whole, nothing when
// it can: a start reads back only its first line, and 255 bytes of that, and a
// cut path would name another file.
[[nodiscard]] std::optional<std::string> LanguageChoiceRefusal(const std::string& path);

// Replaces the program settings file with path alone, no line end after it.
// path is the form to store: a file below the BaseDirectory by its name from
// there, which LoadRememberedLanguage finds again after the folder has moved.
WriteResult SaveLanguageChoice(const std::string& baseDirectory, const std::string& path);
