// A fresh folder per test, made the current directory while the test runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the program captures it as its base directory (on Windows
    // in the ANSI code page, which path::string() does not give).
    const std::string& Base() const { return base_; }

    // The name of a file below the folder ("/" between the parts of relative)
    // as the program builds names, below Base() with the system's separator.
    std::string Name(const std::string& relative) const;
    // Writes bytes to a file below the folder, creating its folders; returns Name(relative).
    std::string Write(const std::string& relative, std::string_view bytes) const;
    // The whole content of a file below the folder.
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
    std::string base_;
};
