#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AnsiName.h"
#include "Folders.h"
#include "Platform.h"
#include "TempFolder.h"

#ifdef _WIN32
#include <windows.h>

#include "WideNames.h"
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

#ifdef _WIN32
// A name is in the code page exactly, or not at all: never the look-alike that
// Windows' narrow calls would give, which names another file.
struct WideNameCase {
    const char* name;
    const wchar_t* wide;
    const char* narrow;  // nullptr: the code page cannot write it
};

void PrintTo(const WideNameCase& c, std::ostream* out) { *out << c.name; }

class WideName : public ::testing::TestWithParam<WideNameCase> {};

TEST_P(WideName, IsInTheCodePageExactlyOrNotAtAll)
{
    if (GetACP() != 1252)
        GTEST_SKIP() << "the cases are those of code page 1252";
    const auto narrow = platform::Narrow(GetParam().wide);
    if (GetParam().narrow)
        EXPECT_EQ(narrow, std::string(GetParam().narrow));
    else
        EXPECT_EQ(narrow, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    CodePage1252, WideName,
    ::testing::Values(WideNameCase{"InThePage", L"L\u00f3dz f\u00fcr", "L\xf3" "dz f\xfcr"},
                      WideNameCase{"LookAlikeOfAnotherName", L"\u0141\u00f3d\u017a", nullptr},
                      WideNameCase{"CyrillicHasNoLookAlike", L"\u0416", nullptr},
                      WideNameCase{"OneLetterOutOfMany", L"Projekt-\u0101", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Started there, the program has no BaseDirectory and names the folder in its box.
TEST(CurrentDirectory, ANameTheCodePageCannotWriteIsNoneAndNamedInUtf8)
{
    if (GetACP() != 1252)
        GTEST_SKIP() << "the name is chosen for code page 1252";
    TempFolder folder;
    const std::filesystem::path start = folder.Path() / L"\u0141\u00f3d\u017a-\u0416";
    std::filesystem::create_directory(start);
    std::filesystem::current_path(start);
    EXPECT_EQ(platform::CurrentDirectory(), std::nullopt);
    const std::u8string utf8 = start.u8string();
    EXPECT_EQ(platform::CurrentDirectoryOutsideCodePage(), std::string(utf8.begin(), utf8.end()));
}

// A folder's listing leaves out a name the code page cannot write, so that no
// stored name reaches the file through a look-alike.
TEST(FolderEntries, LeaveOutANameTheCodePageCannotWrite)
{
    if (GetACP() != 1252)
        GTEST_SKIP() << "the names are chosen for code page 1252";
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / L"\u0141\u00f3d\u017a");
    std::filesystem::create_directory(folder.Path() / L"L\u00f3dz");
    EXPECT_EQ(platform::FolderEntries(folder.Base()), std::vector<std::string>{"L\xf3" "dz"});
}
#endif

}  // namespace
