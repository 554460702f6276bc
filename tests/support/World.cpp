#include "World.h"

#include <filesystem>

World::World(bool withShippedLanguages, QByteArray codePageName)
    : codePage(std::move(codePageName)),
      workspace{model, language, colours, baseDirectory, toolkit, codePage, windows}
{
    if (withShippedLanguages)
        std::filesystem::copy(VARNADEL_SHIPPED_LANGUAGES, folder.Path() / "Languages");
    CreateWindows();
}

World::~World() = default;

void World::CreateWindows()
{
    menuEditor = std::make_unique<TForm1>(workspace);
    windows.menuEditor = menuEditor.get();
    colourEditor = std::make_unique<TForm2>(workspace);
    windows.colourEditor = colourEditor.get();
    sectionEditor = std::make_unique<TForm3>(workspace);
    windows.sectionEditor = sectionEditor.get();
    about = std::make_unique<TForm4>(workspace);
    windows.about = about.get();
}
