#include "World.h"

#include <filesystem>
#include <stdexcept>

namespace {

bool CopyShippedLanguages(const TempFolder& folder, bool wanted)
{
    if (wanted)
        std::filesystem::copy(VARNADEL_SHIPPED_LANGUAGES, folder.Path() / "Languages");
    return wanted;
}

}  // namespace

WorldSetting::WorldSetting(bool withShippedLanguages)
    : hasShippedLanguages(CopyShippedLanguages(folder, withShippedLanguages))
{
}

World::World(bool withShippedLanguages, QByteArray codePageName)
    : WorldSetting(withShippedLanguages), Program(WorldSetting::toolkit, AnsiCodePage(std::move(codePageName)))
{
}

QWidget& World::WindowNamed(std::string_view name) const
{
    if (name == "DiscWindow")
        return *windows.disc;  // made when first asked for, as the program makes it
    for (QWidget* window : std::initializer_list<QWidget*>{menuEditor.get(), colourEditor.get(), sectionEditor.get(),
                                                           about.get()})
        if (window->objectName().toStdString() == name)
            return *window;
    throw std::runtime_error("the program has no window named " + std::string(name));
}
