// Lines of text to the standard output or error, as whoever reads them reads
// text: on Windows a console gets its own characters (it shows its OEM code
// page, not the ANSI one the program's bytes are in); a file or pipe, and
// every stream elsewhere, gets the system's bytes.
#pragma once

#include <QString>
#include <cstdio>

void WriteLine(std::FILE* stream, const QString& text);

#ifdef _WIN32
// Writes text to handle when it is a console; false, with nothing written,
// when it is not one.
bool WriteToConsole(void* handle, const QString& text);
#endif
