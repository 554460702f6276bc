#include "SavedDisc.h"

#include "FileNames.h"
#include "Folders.h"
#include "ProjectFiles.h"
#include "StartUp.h"

SavedDisc ReadSavedDisc(const std::string& baseDirectory, const LanguageTable& language, const LeadBytes& leads)
{
    SavedDisc saved;
    ResetMenuCaptions(saved.model, language, leads);
    saved.projectRead = ReadMenuHalf(saved.model, baseDirectory) && ReadSectionHalf(saved.model, baseDirectory);
    saved.autorun = ReadAutorunInf(AutorunInfFileName(ProjectFolderName(baseDirectory)));
    return saved;
}

std::vector<Finding> CheckSavedDisc(const std::string& baseDirectory, const SavedDisc& saved,
                                    const ToFileSystem& toFileSystem, std::uint64_t* bytes,
                                    const std::function<bool()>& goOn)
{
    const std::string disc = ProjectFolderName(baseDirectory);
    std::vector<Finding> findings;
    // Without it the player has no menu; the disc folder's own absence says more.
    if (!saved.projectRead && platform::KindOf(disc) == platform::FileKind::Folder) {
        const std::string project = ProjectFileName(baseDirectory);
        findings.push_back({.kind = FindingKind::ProjectFileMissing, .file = project.substr(disc.size() + 1)});
    }
    const std::vector<Finding> more = CheckDisc(disc, saved.model, saved.autorun, toFileSystem, bytes, goOn);
    findings.insert(findings.end(), more.begin(), more.end());
    return findings;
}
