#include "ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    // Memory-backed when there is one: every input is a file write.
    const fs::path root = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    base_ = (root / ("varnadel-fuzz-" + std::to_string(::getpid()))).string();
    fs::create_directories(base_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(base_, ignored);
}

std::string ScratchFolder::Write(const std::string& relative, std::string_view bytes) const
{
    const fs::path file = fs::path(base_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

void ScratchFolder::Remove(const std::string& relative) const
{
    std::error_code ignored;
    fs::remove(fs::path(base_) / relative, ignored);
}

void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
