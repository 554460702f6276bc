// Windows only: file names are bytes in the ANSI code page, and the calls are
// made wide, converted as the narrow calls would convert, because the narrow
// ones stop at MAX_PATH.
#pragma once

#ifdef _WIN32
#include <optional>
#include <string>

namespace platform {

std::wstring Wide(const std::string& bytes);

// Nothing when the code page cannot write a character of the name: the narrow
// calls would put a look-alike in its place ("Lodz" for "Łódź"), which names
// another file.
std::optional<std::string> Narrow(const std::wstring& wide);

}  // namespace platform
#endif
