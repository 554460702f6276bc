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

WorldSetting::WorldSetting(bool withShippedLanguages)
    : hasShippedLanguages(CopyShippedLanguages(folder, withShippedLanguages))
{
}

World::World(bool withShippedLanguages, QByteArray codePageName)
    : WorldSetting(withShippedLanguages), Program(WorldSetting::toolkit, AnsiCodePage(std::move(codePageName)))
{
}
