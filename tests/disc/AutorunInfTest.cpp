#include <gtest/gtest.h>

#include <string>

#include "AutorunInf.h"
#include "FileNames.h"
#include "Platform.h"
#include "TempFolder.h"

namespace {

TEST(AutorunInf, RoundTripKeepsUnknownKeysAndSectionsAndWritesCrLf)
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
              "; made by hand\r\n[AutoRun]\r\nopen=Autorun\\Player.exe\r\nAction=Start the menu\r\n"
              "icon=Autorun\\menu.ico\r\nlabel=Caf\xe9\r\n\r\n[Content]\r\nMusicFiles=false\r\n");

    auto again = ReadAutorunInf(path);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->lines, file->lines);
    again->SetValue("icon", "");
    EXPECT_EQ(again->Value("icon"), "");
    EXPECT_EQ(again->lines.size(), file->lines.size() - 1);
}

TEST(AutorunInf, ANewFileGetsTheSection)
{
    AutorunInf file;
    file.SetValue("label", "");
    EXPECT_TRUE(file.lines.empty());
    file.SetValue("open", "Player.exe");
    file.SetValue("label", "Disc");
    EXPECT_EQ(file.lines, (std::vector<std::string>{"[autorun]", "open=Player.exe", "label=Disc"}));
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
