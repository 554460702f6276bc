// Writes text files the way every file of the program is written: values
// unchanged, and a file replaced whole or not at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "WriteResult.h"

// Each value followed by CR LF.
WriteResult WriteLines(const std::string& path, const std::vector<std::string_view>& values);

// The bytes WriteLines writes for the values.
std::string LinesText(const std::vector<std::string_view>& values);

// The text exactly as given, with no line end added.
WriteResult WriteText(const std::string& path, std::string_view text);
