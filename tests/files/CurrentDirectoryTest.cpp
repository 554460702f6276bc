#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AnsiName.h"
#include "Platform.h"
#include "TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(CurrentDirectory, FollowsTheProcessIntoASubfolder)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "sub");
    std::filesystem::current_path(folder.Path() / "sub");
    const std::string directory = platform::CurrentDirectory().value();
    EXPECT_EQ(directory, folder.Base() + platform::kSeparator + "sub");
#ifdef _WIN32
    EXPECT_EQ(directory.substr(1, 2), ":\\");
    EXPECT_EQ(directory.find('/'), std::string::npos);
#endif
}

TEST(CurrentDirectory, ANameBeyondAsciiComesAsTheSystemsNarrowCallGivesIt)
{
    TempFolder folder;
    const std::string name = AnsiName();
    if (name.empty())
        GTEST_SKIP() << "the ANSI code page holds none of the test's characters";
    const std::string directory = folder.Base() + platform::kSeparator + name;
    platform::CreateFolder(directory);
    std::filesystem::current_path(FileSystemPath(directory));
    EXPECT_EQ(platform::CurrentDirectory().value(), directory);
#ifdef _WIN32
    char narrow[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, narrow);
    EXPECT_EQ(platform::CurrentDirectory().value(), std::string(narrow, length));
#endif
}

}  // namespace
