#include "StartUp.h"

#include "Composition.h"
#include "LanguageFile.h"
#include "Platform.h"

void ResetMenuCaptions(ProjectModel& model, const LanguageTable& table, const LeadBytes& leads)
{
    for (int n = 1; n <= kMenuItems; ++n) {
        model.defaultMenuCaptions.at(static_cast<std::size_t>(n - 1)) = DefaultMenuCaption(table, n, leads);
        model.Item(n).caption = model.DefaultMenuCaption(n);
    }
}

bool RunStartUpSequence(ProjectModel& model, LanguageTable& table, std::string& baseDirectory, const LeadBytes& leads)
{
    // An empty BaseDirectory would put every file at the root of the file system.
    const auto currentDirectory = platform::CurrentDirectory();
    if (currentDirectory)
        baseDirectory = *currentDirectory;
    else if (baseDirectory.empty())
        return false;
    LoadRememberedLanguage(table, baseDirectory);
    ResetMenuCaptions(model, table, leads);
    model.MenuSaved = true;
    for (MenuItem& item : model.items)
        item.description.clear();
    return currentDirectory.has_value();
}
