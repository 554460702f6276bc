// Lines of text to the standard output or error, as whoever reads them reads
// text: on Windows a console gets its own characters (it shows its OEM code
// page, not the ANSI one the program's bytes are in); a file or pipe gets the
// ANSI code page's bytes there, "?" for a character it lacks, and every stream
// elsewhere the locale's bytes.
#pragma once

#include <QString>
#include <cstdio>

void WriteLine(std::FILE* stream, const QString& text);

// Whether the stream is a terminal (on Windows a console): someone watching,
// for whom a progress line is worth writing.
bool IsTerminal(std::FILE* stream);
