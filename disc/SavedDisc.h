// The disc as it would be burnt: the files saved in the disc folder, not what
// the editors hold in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AutorunInf.h"
#include "DiscCheck.h"
#include "LanguageTable.h"
#include "ProjectModel.h"
#include "TextCut.h"

struct SavedDisc {
    ProjectModel model;  // the saved project; the default captions where none was read
    bool projectRead = false;
    std::optional<AutorunInf> autorun;  // nothing when there is no autorun.inf
};

// Reads the project file and autorun.inf of the BaseDirectory's disc folder,
// the captions in the language given (whose code page's lead bytes are leads).
SavedDisc ReadSavedDisc(const std::string& baseDirectory, const LanguageTable& language, const LeadBytes& leads);

// The check of the saved disc: a project file that could not be read first,
// then what CheckDisc finds, stopped as CheckDisc stops.
std::vector<Finding> CheckSavedDisc(const std::string& baseDirectory, const SavedDisc& saved,
                                    const ToFileSystem& toFileSystem, std::uint64_t* bytes = nullptr,
                                    const std::function<bool()>& goOn = {});
