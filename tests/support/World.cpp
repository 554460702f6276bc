#include "World.h"

#include <filesystem>

namespace {

bool CopyShippedLanguages(const TempFolder& folder, bool wanted)
{
    if (wanted)
        std::filesystem::copy(VARNADEL_SHIPPED_LANGUAGES, folder.Path() / "Languages");
    return wanted;
}

}  // namespace

World::World(bool withShippedLanguages, QByteArray codePageName)
    : hasShippedLanguages(CopyShippedLanguages(folder, withShippedLanguages)),
      program(toolkit, AnsiCodePage(std::move(codePageName)))
{
}
