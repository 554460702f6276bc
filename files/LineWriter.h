// Writes text files the way every file of the program is written: values
// unchanged, and a file replaced whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why a file could not be written, for the error box.
struct WriteFailure {
    std::string file;
    std::string reason;
};

// Each value followed by CR LF.
std::optional<WriteFailure> WriteLines(const std::string& path, const std::vector<std::string_view>& values);

// The text exactly as given, with no line end added.
std::optional<WriteFailure> WriteText(const std::string& path, std::string_view text);
