// Windows only: file names are bytes in the ANSI code page, and the calls are
// made wide, converted as the narrow calls would convert, because the narrow
// ones stop at MAX_PATH.
#pragma once

#ifdef _WIN32
#include <string>

namespace platform {

std::wstring Wide(const std::string& bytes);
std::string Narrow(const std::wstring& wide);

}  // namespace platform
#endif
