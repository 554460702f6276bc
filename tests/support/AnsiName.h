// Names beyond ASCII for tests of paths: stored texts are bytes in the ANSI
// code page, and the file system must find them under the same name.
#pragma once

#include <filesystem>
#include <string>

// A folder name with a character beyond ASCII, in the ANSI code page on
// Windows; empty when that code page holds none of the characters tried.
std::string AnsiName();

// The file-system path that the bytes name, converted independently of the program.
std::filesystem::path FileSystemPath(const std::string& bytes);
