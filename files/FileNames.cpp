#include "FileNames.h"

#include "Platform.h"

namespace {

// Joins the parts with the native separator, each part preceded by one.
template <typename... Parts>
std::string Below(const std::string& baseDirectory, const Parts&... parts)
{
    std::string name = baseDirectory;
    ((name += platform::kSeparator, name += parts), ...);
    return name;
}

}  // namespace

std::string ProgramSettingsFileName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Settings.auf");
}

std::string LanguagesFolderName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Languages") + platform::kSeparator;
}

std::string FallbackLanguageFileName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Languages", "English.lng");
}

std::string ProjectFolderName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Project");
}

std::string AutorunFolderName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Project", "Autorun");
}

std::string ProjectFileName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Project", "Autorun", "Autorun.auf");
}

std::string ProjectSettingsFileName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Project", "Autorun", "Settings.auf");
}

std::string ColourFileName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Project", "Autorun", "Colour.auf");
}

std::string BackupFolderName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Backup");
}

std::string ProjectBackupFileName(const std::string& baseDirectory)
{
    return Below(baseDirectory, "Backup", "Autorun.auf");
}

std::string NameFromBaseDirectory(const std::string& baseDirectory, const std::string& name)
{
#ifdef _WIN32
    const bool absolute = (!name.empty() && (name[0] == '\\' || name[0] == '/')) || (name.size() > 1 && name[1] == ':');
#else
    const bool absolute = !name.empty() && name[0] == '/';
#endif
    return absolute ? name : Below(baseDirectory, name);
}
