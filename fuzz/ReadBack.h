// The whole content of a file the code under test wrote, read independently of it.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadBack(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
