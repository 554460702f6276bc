// The project file Autorun.auf (320 lines: the menu half, then the ten
// sections) and the project settings file for the player.
#pragma once

#include <string>

#include "LanguageTable.h"
#include "LineWriter.h"
#include "ProjectModel.h"

// The whole project file from memory; both editors' Save use it.
WriteResult WriteProjectFile(const ProjectModel& model, const std::string& baseDirectory);

// The bytes WriteProjectFile writes.
std::string ProjectFileContent(const ProjectModel& model);

// LanguageTable lines 7, 10, 11, 13 and 15, for the player.
WriteResult WriteProjectSettingsFile(const LanguageTable& table, const std::string& baseDirectory);

// Lines 1 to 20 into the MenuItems. False, with the model unchanged, when the
// file cannot be opened or fails while read.
[[nodiscard]] bool ReadMenuHalf(ProjectModel& model, const std::string& baseDirectory);

// Skips lines 1 to 20 and reads lines 21 to 320 into the sections. False, with
// the model unchanged, when the file cannot be opened or fails while read.
[[nodiscard]] bool ReadSectionHalf(ProjectModel& model, const std::string& baseDirectory);

// Both halves from the project file of that name, as the player reads it from
// a disc; a half that cannot be read leaves its part of the model unchanged.
[[nodiscard]] bool ReadProjectFileNamed(ProjectModel& model, const std::string& file);
