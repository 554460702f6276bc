// The program's arguments. It takes none for its work: --help (-h) and
// --version are answered on the terminal before any window or display is
// needed, Qt takes its own options, and any other argument is named in a
// message and left unused.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// 0 when the arguments are answered and the run ends there (--help, -h or
// --version among them, help first); nullopt when the program is to start.
std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, const std::string& version,
                                   std::ostream& out);

// What the program says, before it starts as usual, of the arguments that Qt
// did not take as its own: it opens no file, it works below its folder. One
// sentence that names the program, for the error output and for a box.
std::string UnusedArgumentsMessage(const std::vector<std::string>& unused);
