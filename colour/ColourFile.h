// The colour file Project/Autorun/Colour.auf: the six colour texts, one a line.
#pragma once

#include <string>

#include "ColourScheme.h"
#include "LineWriter.h"

// Empties the scheme, then reads it from the file. False when the file cannot
// be opened or fails while read; the scheme is empty then.
[[nodiscard]] bool ReadColourFile(ColourScheme& scheme, const std::string& baseDirectory);
// The same from the colour file of that name, as the player reads it from a disc.
[[nodiscard]] bool ReadColourFileNamed(ColourScheme& scheme, const std::string& file);

// Creates Project and Project/Autorun when they are missing, then writes the file.
WriteResult SaveColourFile(const ColourScheme& scheme, const std::string& baseDirectory);
