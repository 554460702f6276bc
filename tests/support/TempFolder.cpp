#include "TempFolder.h"

#include "Platform.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : previous_(fs::current_path())
{
    std::random_device random;
    for (;;) {
        path_ = fs::temp_directory_path() / ("varnadel-test-" + std::to_string(random()));
        if (fs::create_directory(path_))
            break;
    }
    // The program sees its base directory as the system reports it.
    path_ = fs::canonical(path_);
    fs::current_path(path_);
    base_ = platform::CurrentDirectory().value();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& relative, std::string_view bytes) const
{
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write fixture " + file.string());
    std::string name = base_ + platform::kSeparator + relative;
    std::replace(name.begin() + static_cast<std::ptrdiff_t>(base_.size()), name.end(), '/', platform::kSeparator);
    return name;
}

std::string TempFolder::Read(const std::string& relative) const
{
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempFolder::Exists(const std::string& relative) const
{
    return fs::exists(path_ / relative);
}
