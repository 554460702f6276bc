// Start-up's language loading on a fuzzed program settings file and language
// file: bounded entries, and the file the settings name is the one read.
#include <string>

#include "ByteLimits.h"
#include "LanguageFile.h"
#include "ScratchFolder.h"

namespace {

LanguageTable Marked()
{
    LanguageTable table;
    for (std::string& entry : table.entries)
        entry = "previous";
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    if (size < 3)
        return 0;
    const int mode = data[0] % 3;  // no settings file, fuzzed settings, settings naming Chosen.lng
    std::string_view rest = Bytes(data + 2, size - 2);
    const std::string_view settingsTail = rest.substr(0, std::min<std::size_t>(data[1], rest.size()));
    const std::string_view language = rest.substr(settingsTail.size());

    folder.Write("Languages/English.lng", language);
    const std::string chosen = folder.Write("Chosen.lng", "chosen\n" + std::string(language));
    if (mode == 0)
        folder.Remove("Settings.auf");
    else
        folder.Write("Settings.auf", (mode == 2 ? chosen : std::string()) + std::string(settingsTail));

    LanguageTable table = Marked();
    LoadRememberedLanguage(table, folder.Base());
    for (const std::string& entry : table.entries) {
        Require(entry.size() <= kTextLimit, "no entry longer than 255 bytes");
        Require(entry.find('\n') == std::string::npos, "no entry holds an LF");
    }
    const bool namesChosen = mode == 2 && (settingsTail.empty() || settingsTail[0] == '\n'
                                           || settingsTail.starts_with("\r\n") || settingsTail[0] == '\x1A');
    if (namesChosen)
        Require(table.LanguageText(1) == "chosen", "the file the settings name is read");
    if (mode == 0) {
        LanguageTable english = Marked();
        ReadLanguageFile(english, folder.Base() + "/Languages/English.lng");
        Require(table.entries == english.entries, "without settings the fallback is read");
    }
    return 0;
}
