// The names of the program's files below the BaseDirectory. Nothing is inserted
// or removed at the seam: a BaseDirectory with a final separator gives two in a row.
#pragma once

#include <string>

std::string ProgramSettingsFileName(const std::string& baseDirectory);
std::string LanguagesFolderName(const std::string& baseDirectory);  // with its final separator
std::string FallbackLanguageFileName(const std::string& baseDirectory);
std::string ProjectFolderName(const std::string& baseDirectory);
std::string AutorunFolderName(const std::string& baseDirectory);
std::string ProjectFileName(const std::string& baseDirectory);
std::string ProjectSettingsFileName(const std::string& baseDirectory);
std::string ColourFileName(const std::string& baseDirectory);
// Outside the disc folder: what is kept there never goes onto the disc.
std::string BackupFolderName(const std::string& baseDirectory);
std::string ProjectBackupFileName(const std::string& baseDirectory);

// A name stored relative to the BaseDirectory ("Languages/German.lng") below
// it; an absolute name (on Windows one with a drive or a leading separator) as
// it stands.
std::string NameFromBaseDirectory(const std::string& baseDirectory, const std::string& name);
