#include "StartUp.h"

#include "Composition.h"
#include "LanguageFile.h"
#include "Platform.h"

void ResetMenuCaptions(ProjectModel& model, const LanguageTable& table)
{
    for (int n = 1; n <= kMenuItems; ++n) {
        model.defaultMenuCaptions.at(static_cast<std::size_t>(n - 1)) = DefaultMenuCaption(table, n);
        model.Item(n).caption = model.DefaultMenuCaption(n);
    }
}

std::string RunStartUpSequence(ProjectModel& model, LanguageTable& table)
{
    std::string baseDirectory = platform::CurrentDirectory();
    LoadRememberedLanguage(table, baseDirectory);
    ResetMenuCaptions(model, table);
    model.MenuSaved = true;
    for (MenuItem& item : model.items)
        item.description.clear();
    return baseDirectory;
}
