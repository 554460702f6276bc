#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnsiName.h"
#include "Platform.h"
#include "ReplaceFile.h"
#include "TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

// Every file below the folder, at any depth: a left-over temporary shows here.
int FilesBelow(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        count += entry.is_regular_file();
    return count;
}

std::string Below(const std::string& base, const std::string& name)
{
    return base + platform::kSeparator + name;
}

TEST(ReplaceFileContent, PutsTheExactBytesInPlaceOfTheOldFile)
{
    TempFolder folder;
    folder.Write("f.auf", std::string(5000, 'o'));
    // Binary to the byte: no LF becomes CR LF, no Ctrl+Z or NUL ends the write.
    const std::string bytes("a\nb\r\n\x1A" "c\0d\r", 10);
    ASSERT_TRUE(platform::ReplaceFileContent(Below(folder.Base(), "f.auf"), bytes));
    EXPECT_EQ(folder.Read("f.auf"), bytes);
    EXPECT_EQ(FilesBelow(folder.Path()), 1);
}

TEST(ReplaceFileContent, AFileAnotherProgramHoldsOpen)
{
    TempFolder folder;
    const std::string path = folder.Write("f.auf", "old");
#ifdef _WIN32
    // Held as most programs open a file, without sharing its deletion: Windows
    // will not replace it, and the save must say so and keep the old file.
    HANDLE held = CreateFileW((folder.Path() / "f.auf").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const WriteResult written = platform::ReplaceFileContent(path, "new");
    CloseHandle(held);
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.Failure().reason.empty());
    EXPECT_EQ(folder.Read("f.auf"), "old");
#else
    // POSIX replaces it all the same; the holder goes on reading the old file.
    std::ifstream held(path, std::ios::binary);
    ASSERT_TRUE(platform::ReplaceFileContent(path, "new"));
    EXPECT_EQ(folder.Read("f.auf"), "new");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(held), {}), "old");
#endif
    EXPECT_EQ(FilesBelow(folder.Path()), 1);
}

TEST(ReplaceFileContent, WorksBelowAFolderNamedBeyondAscii)
{
    TempFolder folder;
    const std::string name = AnsiName();
    if (name.empty())
        GTEST_SKIP() << "the ANSI code page holds none of the test's characters";
    const std::string base = Below(folder.Base(), name);
    platform::CreateFolder(base);
    ASSERT_TRUE(fs::is_directory(folder.Path() / FileSystemPath(name)));
    const std::string path = Below(base, "f.auf");
    ASSERT_TRUE(platform::ReplaceFileContent(path, "first"));
    ASSERT_TRUE(platform::ReplaceFileContent(path, "second"));

    auto file = platform::ReadOnlyFile::Open(path);
    ASSERT_TRUE(file);
    char buffer[16];
    EXPECT_EQ(std::string(buffer, file->Read(buffer, sizeof buffer).value_or(0)), "second");
    EXPECT_EQ(FilesBelow(folder.Path()), 1);
}

TEST(CreateFolder, MakesOneLevelAndLeavesWhatIsThere)
{
    TempFolder folder;
    const std::string project = Below(folder.Base(), "Project");
    const std::string autorun = Below(project, "Autorun");
    platform::CreateFolder(autorun);  // its parent is missing: nothing happens
    EXPECT_FALSE(folder.Exists("Project"));

    platform::CreateFolder(project);
    platform::CreateFolder(autorun);
    folder.Write("Project/Autorun/Colour.auf", "kept");
    platform::CreateFolder(project);
    platform::CreateFolder(autorun);
    EXPECT_TRUE(fs::is_directory(folder.Path() / "Project" / "Autorun"));
    EXPECT_EQ(folder.Read("Project/Autorun/Colour.auf"), "kept");

    platform::CreateFolder(Below(autorun, "Colour.auf"));  // a file of that name stays a file
    EXPECT_EQ(folder.Read("Project/Autorun/Colour.auf"), "kept");
}

}  // namespace
