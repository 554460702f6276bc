#include "CommandLine.h"

namespace {

constexpr char kUsage[] =
    "Usage: varnadel [--help | --version]\n"
    "Designs the start-up menu of a CD. It takes no arguments for its work: it\n"
    "reads Languages/ and writes Project/Autorun/ below its working folder,\n"
    "~/Varnadel when started as the varnadel command.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

}  // namespace

std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, const std::string& version,
                                   std::ostream& out, std::ostream& err)
{
    if (arguments.empty())
        return std::nullopt;
    if (arguments.size() == 1 && arguments[0] == "--help") {
        out << kUsage;
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "varnadel " << version << '\n';
        return 0;
    }
    err << "varnadel: unexpected argument:";
    for (const std::string& argument : arguments)
        err << " '" << argument << '\'';
    err << '\n' << kUsage;
    return 2;
}
