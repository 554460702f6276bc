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

std::optional<std::string> RunStartUpSequence(ProjectModel& model, LanguageTable& table, const LeadBytes& leads,
                                              const std::string& previous)
{
    const std::string baseDirectory = platform::CurrentDirectory().value_or(previous);
    if (baseDirectory.empty())
        return std::nullopt;
    LoadRememberedLanguage(table, baseDirectory);
    ResetMenuCaptions(model, table, leads);
    model.MenuSaved = true;
    for (MenuItem& item : model.items)
        item.description.clear();
    return baseDirectory;
}
