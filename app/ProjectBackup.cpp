#include "ProjectBackup.h"

#include <optional>
#include <utility>

#include "FileNames.h"
#include "Folders.h"
#include "Platform.h"
#include "WholeFile.h"
#include "ProjectFiles.h"
#include "ReplaceFile.h"

namespace {

// Every byte of the file; nothing when it cannot be opened.
// Larger than any project file; one larger still cannot be kept whole.
constexpr std::size_t kBackupLimit = 256u << 20;

std::optional<std::string> ProjectFileBytes(const std::string& path)
{
    WholeFile file = ReadWholeFile(path, kBackupLimit);
    if (file.outcome != WholeRead::Read)
        return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace

bool LoadProjectHalf(ProjectModel& model, const std::string& baseDirectory,
                     bool (*readHalf)(ProjectModel&, const std::string&))
{
    // Noted before the half is read: a file changed in between then differs
    // from the note, and the next Save keeps it rather than losing it.
    const std::string file = ProjectFileName(baseDirectory);
    std::optional<std::string> bytes = ProjectFileBytes(file);
    if (!readHalf(model, baseDirectory))
        return false;
    model.knownProjectFile.reset();
    if (bytes)
        model.knownProjectFile = KnownProjectFile{file, std::move(*bytes)};
    return true;
}

WriteResult ReplaceProjectFile(ProjectModel& model, const std::string& baseDirectory)
{
    const std::string file = ProjectFileName(baseDirectory);
    std::string content = ProjectFileContent(model);
    if (platform::KindOf(file) == platform::FileKind::RegularFile) {
        const std::optional<std::string> replaced = ProjectFileBytes(file);
        if (!replaced)
            return WriteFailure{file, "it cannot be read, so the project it holds could not be kept in \""
                                          + ProjectBackupFileName(baseDirectory) + "\" first"};
        const bool known = model.knownProjectFile && model.knownProjectFile->file == file
                           && model.knownProjectFile->bytes == *replaced;
        if (!known && *replaced != content) {
            platform::CreateFolder(BackupFolderName(baseDirectory));
            if (const WriteResult kept = platform::ReplaceFileContent(ProjectBackupFileName(baseDirectory), *replaced);
                !kept)
                return WriteFailure{kept.Failure().file, kept.Failure().reason + ". The project file \"" + file
                                                             + "\" was not replaced, so the project it holds is kept"};
        }
    }
    if (WriteResult written = platform::ReplaceFileContent(file, content); !written)
        return written;
    model.knownProjectFile = KnownProjectFile{file, std::move(content)};
    return {};
}
