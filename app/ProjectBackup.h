// A Save never silently replaces a project that this run did not load or
// write: the file it would replace goes to Backup/Autorun.auf first.
#pragma once

#include <string>

#include "ProjectModel.h"
#include "WriteResult.h"

// Reads one half of the project file with readHalf (ReadMenuHalf or
// ReadSectionHalf) and, when it could, notes the bytes the file held.
[[nodiscard]] bool LoadProjectHalf(ProjectModel& model, const std::string& baseDirectory,
                                   bool (*readHalf)(ProjectModel&, const std::string&));

// Writes the project file from memory, as WriteProjectFile does, and notes
// what it wrote. A file it replaces that holds other bytes than those noted
// (or written) is kept as Backup/Autorun.auf first, Backup made when missing;
// when it cannot be kept, the project file is left as it was and the failure
// names the backup file.
WriteResult ReplaceProjectFile(ProjectModel& model, const std::string& baseDirectory);
