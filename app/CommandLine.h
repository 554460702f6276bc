// The program's arguments. It takes none for its work; --help and --version
// are answered on the terminal before any window or display is needed.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The exit code when the arguments end the run (0 after --help or --version,
// 2 after a refused argument); nullopt when the program is to start.
std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, const std::string& version,
                                   std::ostream& out, std::ostream& err);
