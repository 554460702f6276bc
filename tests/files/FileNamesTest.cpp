#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileNames.h"
#include "Platform.h"
#include "TempFolder.h"

namespace {

struct SeamCase {
    const char* name;
    std::string (*fileName)(const std::string&);
    std::string base;
    std::string expected;
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

class FileNameSeam : public ::testing::TestWithParam<SeamCase> {};

TEST_P(FileNameSeam, BaseIsUsedAsItStands)
{
    const SeamCase& c = GetParam();
    EXPECT_EQ(c.fileName(c.base), c.expected);
}

const SeamCase kSeamCases[] = {
#ifdef _WIN32
    {"ProjectFile", ProjectFileName, "C:\\Work", "C:\\Work\\Project\\Autorun\\Autorun.auf"},
    {"LanguagesFolder", LanguagesFolderName, "C:\\Work", "C:\\Work\\Languages\\"},
    {"DriveRootGivesTwoBackslashes", ProgramSettingsFileName, "C:\\", "C:\\\\Settings.auf"},
    {"DriveRootBelowTheProject", ColourFileName, "E:\\", "E:\\\\Project\\Autorun\\Colour.auf"},
    {"Share", FallbackLanguageFileName, "\\\\server\\cd", "\\\\server\\cd\\Languages\\English.lng"},
#else
    {"ProjectFile", ProjectFileName, "/home/u", "/home/u/Project/Autorun/Autorun.auf"},
    {"LanguagesFolder", LanguagesFolderName, "/home/u", "/home/u/Languages/"},
    {"RootGivesTwoSlashes", ProgramSettingsFileName, "/", "//Settings.auf"},
    {"RootBelowTheProject", ColourFileName, "/", "//Project/Autorun/Colour.auf"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, FileNameSeam, ::testing::ValuesIn(kSeamCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileNames, AtTheRootOfAVolumeTheCurrentDirectoryEndsInASeparator)
{
    TempFolder folder;
    std::filesystem::current_path(folder.Path().root_path());
    const std::string base = platform::CurrentDirectory().value();
#ifdef _WIN32
    ASSERT_EQ(base.size(), 3u) << base;  // "C:\"
    EXPECT_EQ(base[1], ':');
#else
    ASSERT_EQ(base, "/");
#endif
    EXPECT_EQ(base.back(), platform::kSeparator);
    const std::string doubled = base + platform::kSeparator;
    EXPECT_EQ(ProjectFileName(base).substr(0, doubled.size()), doubled);
}

}  // namespace
