#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AutorunInf.h"
#include "FileNames.h"
#include "Platform.h"
#include "TempFolder.h"

namespace {

TEST(AutorunInf, RoundTripChangesOnlyTheKeysSetAndAddsThemWithCrLf)
{
    TempFolder folder;
    const std::string path = folder.Write("Project/autorun.inf",
                                          "; made by hand\n[AutoRun]\nOpen = old.exe\nAction=Start the menu\r\n\n"
                                          "[Content]\nMusicFiles=false");
    auto file = ReadAutorunInf(path);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Value("open"), "old.exe");
    EXPECT_EQ(file->Value("ACTION"), "Start the menu");
    EXPECT_EQ(file->Value("MusicFiles"), "");  // another section's
    file->SetValue("open", "Autorun\\Player.exe");
    file->SetValue("icon", "Autorun\\menu.ico");
    file->SetValue("label", "Caf\xe9");  // the code page's bytes, unchanged
    ASSERT_TRUE(WriteAutorunInf(path, *file));
    EXPECT_EQ(folder.Read("Project/autorun.inf"),
              "; made by hand\n[AutoRun]\nopen=Autorun\\Player.exe\nAction=Start the menu\r\n"
              "icon=Autorun\\menu.ico\r\nlabel=Caf\xe9\r\n\n[Content]\nMusicFiles=false");

    auto again = ReadAutorunInf(path);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Lines(), file->Lines());
    again->SetValue("icon", "");
    EXPECT_EQ(again->Value("icon"), "");
    EXPECT_EQ(again->Lines().size(), file->Lines().size() - 1);
}

TEST(AutorunInf, ANewFileGetsTheSection)
{
    AutorunInf file;
    file.SetValue("label", "");
    EXPECT_TRUE(file.Empty());
    file.SetValue("open", "Player.exe");
    file.SetValue("label", "Disc");
    EXPECT_EQ(file.Bytes(), "[autorun]\r\nopen=Player.exe\r\nlabel=Disc\r\n");
}

TEST(AutorunInf, IsFoundInAnyCaseAndMissingOneIsNoFile)
{
    TempFolder folder;
    folder.Write("Project/Autorun/Autorun.auf", "");
    const std::string disc = ProjectFolderName(folder.Base());
    EXPECT_FALSE(ReadAutorunInf(AutorunInfFileName(disc)).has_value());
    EXPECT_EQ(AutorunInfFileName(disc), disc + platform::kSeparator + "autorun.inf");
    const std::string existing = folder.Write("Project/AUTORUN.INF", "[autorun]\r\nopen=p.exe\r\n");
    EXPECT_EQ(AutorunInfFileName(disc), existing);
    EXPECT_EQ(ReadAutorunInf(existing)->Value("open"), "p.exe");
}

// What a user's file holds outside open=, icon= and label= is written back byte for byte.
struct KeptCase {
    const char* name;
    std::string before;
    std::string after;  // once open= is set to P.exe
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptBytes : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptBytes, OutsideTheKeysSet)
{
    TempFolder folder;
    const std::string path = folder.Write("Project/autorun.inf", GetParam().before);
    auto file = ReadAutorunInf(path);
    ASSERT_TRUE(file.has_value());
    file->SetValue("open", "P.exe");
    ASSERT_TRUE(WriteAutorunInf(path, *file));
    EXPECT_EQ(folder.Read("Project/autorun.inf"), GetParam().after);
}

const std::string kLongLine = "; " + std::string(5000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Table, KeptBytes,
    ::testing::Values(KeptCase{"EndOfFileCharacterAndWhatFollows", "[autorun]\r\nopen=old.exe\r\n\x1a[Other]\r\nk=v\r\n",
                               "[autorun]\r\nopen=P.exe\r\n\x1a[Other]\r\nk=v\r\n"},
                      KeptCase{"LineOf5000Bytes", "[autorun]\r\n" + kLongLine + "\r\nopen=old.exe", "[autorun]\r\n" + kLongLine + "\r\nopen=P.exe"},
                      KeptCase{"UnknownSectionsAndLoneCarriageReturns", "[Content]\rx=1\r\n[autorun]\n\nlabel=L\n",
                               "[Content]\rx=1\r\n[autorun]\n\nlabel=L\nopen=P.exe\r\n"},
                      KeptCase{"LastLineWithoutALineEnd", "[autorun]\r\nlabel=L", "[autorun]\r\nlabel=L\r\nopen=P.exe\r\n"},
                      KeptCase{"Utf8ByteOrderMark", "\xef\xbb\xbf; mine\r\n[autorun]\r\nopen=old.exe\r\n",
                               "\xef\xbb\xbf; mine\r\n[autorun]\r\nopen=P.exe\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutorunInf, AFileThatIsNoTextOfLinesIsRefusedAndLeftAsItWas)
{
    TempFolder folder;
    const std::string utf16("\xff\xfe[\0a\0u\0t\0o\0r\0u\0n\0]\0\r\0\n\0", 24);
    const std::string path = folder.Write("Project/autorun.inf", utf16);
    auto file = ReadAutorunInf(path);
    ASSERT_TRUE(file.has_value());
    file->SetValue("open", "P.exe");
    const WriteResult result = WriteAutorunInf(path, *file);
    ASSERT_FALSE(result);
    EXPECT_NE(result.Failure().reason.find("NUL"), std::string::npos) << result.Failure().reason;
    EXPECT_EQ(folder.Read("Project/autorun.inf"), utf16);
}

#ifndef _WIN32
TEST(AutorunInf, AFileThatFailsWhileReadIsNotRewritten)
{
    AutorunInf file = ReadAutorunInf("/proc/self/mem").value();
    file.SetValue("open", "P.exe");
    const WriteResult result = WriteAutorunInf("/proc/self/mem", file);
    ASSERT_FALSE(result);
    EXPECT_NE(result.Failure().reason.find("read to its end"), std::string::npos) << result.Failure().reason;
}
#endif

#ifndef _WIN32
TEST(AutorunInf, ALinkIsNeverWrittenThrough)
{
    TempFolder folder;
    folder.Write("Project/Autorun/Autorun.auf", "");
    folder.Write("Outside.inf", "[autorun]\r\nopen=mine.exe\r\n");
    const std::filesystem::path link = folder.Path() / "Project" / "autorun.inf";
    for (const char* target : {"../Outside.inf", "../Gone.inf"}) {
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        AutorunInf file;
        file.SetValue("open", "P.exe");
        const WriteResult result = WriteAutorunInf(AutorunInfFileName(ProjectFolderName(folder.Base())), file);
        ASSERT_FALSE(result) << target;
        EXPECT_NE(result.Failure().reason.find("symbolic link"), std::string::npos) << result.Failure().reason;
        EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    }
    EXPECT_EQ(folder.Read("Outside.inf"), "[autorun]\r\nopen=mine.exe\r\n");
    EXPECT_FALSE(folder.Exists("Gone.inf"));
}
#endif

TEST(AutorunInf, CommandAndIconParts)
{
    EXPECT_EQ(ProgramOfCommand("Autorun\\player.exe /menu"), "Autorun\\player.exe");
    EXPECT_EQ(ProgramOfCommand("\"My Player\\run.exe\" /menu"), "My Player\\run.exe");
    EXPECT_EQ(ProgramOfCommand("  run.exe"), "run.exe");
    EXPECT_EQ(FileOfIcon("player.exe,0"), "player.exe");
    EXPECT_EQ(FileOfIcon("player.exe,-101"), "player.exe");
    EXPECT_EQ(FileOfIcon("menu.ico"), "menu.ico");
    EXPECT_EQ(FileOfIcon("odd,name.ico"), "odd,name.ico");
}

}  // namespace
