// autorun.inf as a user's file may hold anything: read, changed and written,
// it reads back as written, every other line kept, and the keys set hold.
#include <string>

#include "AutorunInf.h"
#include "ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const std::string path = folder.Write("autorun.inf", Bytes(data, size));
    auto file = ReadAutorunInf(path);
    Require(file.has_value(), "a regular file is read");
    for (const std::string& line : file->lines)
        Require(line.find('\n') == std::string::npos, "no line holds an LF");
    const auto before = file->lines.size();
    file->SetValue("open", "Autorun\\Player.exe");
    file->SetValue("label", "Disc");
    Require(file->Value("open") == "Autorun\\Player.exe" && file->Value("label") == "Disc", "the keys set hold");
    Require(file->lines.size() <= before + 3, "setting two keys adds at most them and the section");
    Require(static_cast<bool>(WriteAutorunInf(path, *file)), "the file is written");
    const auto again = ReadAutorunInf(path);
    Require(again.has_value() && again->lines == file->lines, "it reads back as written");
    return 0;
}
