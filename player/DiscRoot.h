// Where the disc's root lies: the folder that holds Autorun\Autorun.auf.
#pragma once

#include <string>

// The current directory when Autorun\Autorun.auf is below it (Windows starts
// an autorun programme there); else the nearest folder holding it from the
// programme's own folder upwards, as when the exe is opened by a double click;
// else the programme's own folder. In the ANSI code page, as the core's files
// name files.
std::string FindDiscRoot();
