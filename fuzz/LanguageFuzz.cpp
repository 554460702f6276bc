// Start-up's language loading on a fuzzed program settings file and language
// file, against the reference: the settings' first line by the reference rule
// names the file (below the base folder unless it begins with "/"), the
// fallback when it names none that opens, and that file's
// bytes by the reference rule give the entries over the previous texts: the
// first thirty lines as far as the file goes, a later one only where the file
// has that line.
#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "LanguageFile.h"
#include "ReadBack.h"
#include "ReferenceReader.h"
#include "ScratchFolder.h"

namespace {

LanguageTable Marked()
{
    LanguageTable table;
    int n = 0;
    for (std::string& entry : table.entries)
        entry = "previous " + std::to_string(++n);
    return table;
}

// A file the program may read: a regular file this process can open.
bool Opens(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
           && ::access(path.c_str(), R_OK) == 0;
}

// The lines the file has, up to a 0x1A: each one a line feed ends, and a last
// one that holds a byte without.
std::size_t LinesOf(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\x1A'));
    const auto ended = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return ended + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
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

    const std::string english = folder.Write("Languages/English.lng", language);
    const std::string chosen = folder.Write("Chosen.lng", "chosen\n" + std::string(language));
    std::string settings;
    if (mode == 0)
        folder.Remove("Settings.auf");
    else
        settings = ReadBack(folder.Write("Settings.auf", (mode == 2 ? chosen : std::string()) + std::string(settingsTail)));

    LanguageTable table = Marked();
    LoadRememberedLanguage(table, folder.Base());

    std::string candidate;
    if (mode != 0)
        ReferenceReader(settings).Read(candidate, 255);
    if (!candidate.empty() && candidate[0] != '/')
        candidate = folder.Base() + "/" + candidate;
    if (!Opens(candidate))
        candidate = english;
    LanguageTable expected = Marked();
    const std::string named = ReadBack(candidate);
    ReferenceReader reference(named);
    const std::size_t lines = LinesOf(named);
    for (std::size_t n = 1; n <= expected.entries.size(); ++n)
        if (n <= 30 || n <= lines)
            reference.Read(expected.entries[n - 1], 255);
    Require(table.entries == expected.entries, "the entries as the reference reads the file the settings name");
    return 0;
}
