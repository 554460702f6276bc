#include "CommandLine.h"

#include <algorithm>

namespace {

constexpr char kUsage[] =
    "Usage: varnadel [--help | --version]\n"
    "Designs the start-up menu of a CD. It takes no file arguments: it reads\n"
    "Languages/ and writes Project/Autorun/ below its working folder,\n"
    "~/Varnadel when started as the varnadel command. Qt's own options work\n"
    "(-style, -platform, -reverse, -session, -name and the others); any other\n"
    "argument is named in a message and left unused, and the program starts.\n"
    "\n"
    "  -h, --help  show this text and end\n"
    "  --version   show the version and end\n";

bool Among(const std::vector<std::string>& arguments, std::initializer_list<const char*> wanted)
{
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return std::any_of(wanted.begin(), wanted.end(), [&](const char* name) { return argument == name; });
    });
}

}  // namespace

std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, const std::string& version,
                                   std::ostream& out)
{
    if (Among(arguments, {"--help", "-h"})) {
        out << kUsage;
        return 0;
    }
    if (Among(arguments, {"--version"})) {
        out << "varnadel " << version << '\n';
        return 0;
    }
    return std::nullopt;
}

std::string UnusedArgumentsMessage(const std::vector<std::string>& unused)
{
    std::string message = "Varnadel takes no file arguments and leaves";
    for (const std::string& argument : unused)
        message += " \"" + argument + '"';
    return message + " unused. It works below its folder: it reads Languages and writes Project/Autorun there.";
}
