#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileNames.h"
#include "LanguageFile.h"
#include "Platform.h"
#include "ProjectFiles.h"
#include "ReplaceFile.h"
#include "SectionDefaults.h"
#include "StartUp.h"
#include "TempFolder.h"

namespace {

class ProjectFiles : public ::testing::Test {
protected:
    ProjectFiles() { std::filesystem::create_directories(folder.Path() / "Project" / "Autorun"); }

    // Every value of the model distinct, at its limit where asked.
    static ProjectModel Filled(bool atLimit = false)
    {
        ProjectModel model;
        auto text = [atLimit](std::string seed, std::size_t limit) {
            if (atLimit)
                seed.resize(limit, '#');
            return seed;
        };
        for (int n = 1; n <= kMenuItems; ++n)
            model.Item(n) = {text("c" + std::to_string(n), 255), text(" d" + std::to_string(n) + " ", 255)};
        for (int s = 1; s <= kSections; ++s)
            for (int e = 1; e <= kEntries; ++e) {
                const std::string id = std::to_string(s) + "." + std::to_string(e);
                model.SectionOf(s).Entry(e) = {text("n" + id, 255), text("d" + id, 255), text("\\p" + id, 511)};
            }
        return model;
    }

    std::string ProjectFile() const { return folder.Read("Project/Autorun/Autorun.auf"); }

    TempFolder folder;
};

TEST_F(ProjectFiles, LayoutPutsEveryValueOnItsLine)
{
    const ProjectModel model = Filled();
    ASSERT_TRUE(WriteProjectFile(model, folder.Base()));
    std::string expected;
    for (int n = 1; n <= 10; ++n)
        expected += "c" + std::to_string(n) + "\r\n";
    for (int n = 1; n <= 10; ++n)
        expected += " d" + std::to_string(n) + " \r\n";
    for (int s = 1; s <= 10; ++s)
        for (const char* kind : {"n", "d", "\\p"})
            for (int e = 1; e <= 10; ++e)
                expected += kind + std::to_string(s) + "." + std::to_string(e) + "\r\n";
    EXPECT_EQ(ProjectFile(), expected);
}

TEST_F(ProjectFiles, FreshProjectIsTenCaptionsThen310EmptyLines)
{
    ProjectModel model;
    for (int n = 1; n <= 10; ++n)
        model.Item(n).caption = "Item " + std::to_string(n);
    ASSERT_TRUE(WriteProjectFile(model, folder.Base()));
    const std::string file = ProjectFile();
    EXPECT_EQ(file.substr(0, 16), "Item 1\r\nItem 2\r\n");
    std::string tail;
    for (int line = 11; line <= 320; ++line)
        tail += "\r\n";
    EXPECT_TRUE(file.ends_with("Item 10\r\n" + tail));
}

TEST_F(ProjectFiles, ValuesAtTheirLimitsComeBackWholeFromBothHalves)
{
    const ProjectModel saved = Filled(true);
    ASSERT_TRUE(WriteProjectFile(saved, folder.Base()));
    ProjectModel loaded;
    ASSERT_TRUE(ReadMenuHalf(loaded, folder.Base()));
    ASSERT_TRUE(ReadSectionHalf(loaded, folder.Base()));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(loaded.Item(n).caption, saved.Item(n).caption);
        EXPECT_EQ(loaded.Item(n).description, saved.Item(n).description);
        for (int e = 1; e <= 10; ++e) {
            EXPECT_EQ(loaded.SectionOf(n).Entry(e).name, saved.SectionOf(n).Entry(e).name);
            EXPECT_EQ(loaded.SectionOf(n).Entry(e).path.size(), 511u);
        }
    }
    ASSERT_TRUE(WriteProjectFile(loaded, folder.Base()));
    ProjectModel again;
    ASSERT_TRUE(ReadMenuHalf(again, folder.Base()));
    ASSERT_TRUE(ReadSectionHalf(again, folder.Base()));
    EXPECT_EQ(again.SectionOf(10).Entry(10).path, saved.SectionOf(10).Entry(10).path);
}

TEST_F(ProjectFiles, EachHalfLeavesTheOtherAlone)
{
    ASSERT_TRUE(WriteProjectFile(Filled(), folder.Base()));
    ProjectModel menu;
    menu.SectionOf(2).Entry(2).name = "kept";
    ASSERT_TRUE(ReadMenuHalf(menu, folder.Base()));
    EXPECT_EQ(menu.Item(10).description, " d10 ");
    EXPECT_EQ(menu.SectionOf(2).Entry(2).name, "kept");

    ProjectModel sections;
    sections.Item(1).caption = "kept";
    ASSERT_TRUE(ReadSectionHalf(sections, folder.Base()));
    EXPECT_EQ(sections.Item(1).caption, "kept");
    EXPECT_EQ(sections.SectionOf(10).Entry(10).path, "\\p10.10");
}

TEST_F(ProjectFiles, SectionHalfOfAMenuOnlyFileEmptiesTheFirstNameAlone)
{
    std::string menuOnly;
    for (int line = 1; line <= 20; ++line)
        menuOnly += "m\r\n";
    folder.Write("Project/Autorun/Autorun.auf", menuOnly);
    ProjectModel model = Filled();
    ASSERT_TRUE(ReadSectionHalf(model, folder.Base()));
    EXPECT_EQ(model.SectionOf(1).Entry(1).name, "");
    EXPECT_EQ(model.SectionOf(1).Entry(2).name, "n1.2");
    EXPECT_EQ(model.Item(1).caption, "c1");
}

TEST_F(ProjectFiles, MissingFileCannotBeRead)
{
    ProjectModel model = Filled();
    std::filesystem::remove_all(folder.Path() / "Project");
    EXPECT_FALSE(ReadMenuHalf(model, folder.Base()));
    EXPECT_FALSE(ReadSectionHalf(model, folder.Base()));
    EXPECT_EQ(model.Item(1).caption, "c1");
}

TEST_F(ProjectFiles, SettingsFileHoldsFiveLanguageLines)
{
    LanguageTable table;
    for (int n = 1; n <= 30; ++n)
        table.entries[static_cast<std::size_t>(n - 1)] = "e" + std::to_string(n);
    ASSERT_TRUE(WriteProjectSettingsFile(table, folder.Base()));
    EXPECT_EQ(folder.Read("Project/Autorun/Settings.auf"), "e7\r\ne10\r\ne11\r\ne13\r\ne15\r\n");
}

TEST_F(ProjectFiles, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    folder.Write("Project/Autorun/Autorun.auf", "old\r\n");
    platform::ReplaceSeamForTesting() = {platform::ReplaceStep::Write,
                                         std::make_error_code(std::errc::no_space_on_device), {}};
    const WriteResult written = WriteProjectFile(Filled(), folder.Base());
    platform::ReplaceSeamForTesting() = {};
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().file, ProjectFileName(folder.Base()));
    EXPECT_EQ(written.Failure().reason, "No space left on device");
    EXPECT_EQ(ProjectFile(), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "Project/Autorun"), {}), 1);

    std::filesystem::remove_all(folder.Path() / "Project");
    EXPECT_FALSE(WriteProjectFile(Filled(), folder.Base()));
    EXPECT_FALSE(folder.Exists("Project"));
}

// Default menu captions and default entry names are stored values: Save, Load,
// Save gives the same file, and a loaded caption is still its default (not in
// use), whatever the language line, up to the 255 bytes a line can give.
struct DefaultsCase {
    const char* name;
    const char* shippedFile;  // else lines 7 and 15 are word
    std::string word;
    bool shiftJis;
};

void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class DefaultsRoundTrip : public ProjectFiles, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DefaultsRoundTrip, SaveLoadSaveGivesTheSameFile)
{
    const DefaultsCase& c = GetParam();
    LanguageTable table;
    if (c.shippedFile)
        ASSERT_TRUE(ReadLanguageFile(table, std::string(VARNADEL_SHIPPED_LANGUAGES) + "/" + c.shippedFile));
    else
        table.entries[6] = table.entries[14] = c.word;
    LeadBytes leads;
    if (c.shiftJis)
        for (int byte = 0; byte < 256; ++byte)
            leads[static_cast<std::size_t>(byte)] = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);

    ProjectModel saved;
    ResetMenuCaptions(saved, table, leads);
    ResetSections(saved, table, leads);
    ASSERT_TRUE(WriteProjectFile(saved, folder.Base()));
    const std::string first = ProjectFile();

    ProjectModel loaded;
    loaded.defaultMenuCaptions = saved.defaultMenuCaptions;
    ASSERT_TRUE(ReadMenuHalf(loaded, folder.Base()));
    ASSERT_TRUE(ReadSectionHalf(loaded, folder.Base()));
    ASSERT_TRUE(WriteProjectFile(loaded, folder.Base()));
    EXPECT_EQ(ProjectFile(), first);
    for (int k = 1; k <= kMenuItems; ++k) {
        EXPECT_FALSE(loaded.InUse(k)) << k;
        EXPECT_LE(saved.DefaultMenuCaption(k).size(), 255u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DefaultsRoundTrip,
    ::testing::Values(DefaultsCase{"English", "English.lng", "", false},
                      DefaultsCase{"German", "German.lng", "", false},
                      DefaultsCase{"Ukrainian", "Ukrainian.lng", "", false},
                      DefaultsCase{"LineOf252Bytes", nullptr, std::string(252, 'w'), false},
                      DefaultsCase{"LineOf253Bytes", nullptr, std::string(253, 'w'), false},
                      DefaultsCase{"LineOf255Bytes", nullptr, std::string(255, 'w'), false},
                      // 127 double-byte characters and a lead byte a cut line ended on.
                      DefaultsCase{"DoubleByteLineEndingInALeadByte", nullptr,
                                   [] {
                                       std::string line;
                                       for (int i = 0; i < 127; ++i)
                                           line += "\x83\x81";
                                       return line + "\x83";
                                   }(),
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileNames, TwoSeparatorsInARowNameTheFilesBelowTheBase)
{
    // The base as a volume root gives it, with its final separator.
    TempFolder folder;
    const std::string base = folder.Base() + platform::kSeparator;
    platform::CreateFolder(ProjectFolderName(base));
    platform::CreateFolder(AutorunFolderName(base));
    ProjectModel saved;
    saved.Item(1).caption = "Games";
    ASSERT_TRUE(WriteProjectFile(saved, base));
    EXPECT_TRUE(folder.Exists("Project/Autorun/Autorun.auf"));

    ProjectModel loaded;
    ASSERT_TRUE(ReadMenuHalf(loaded, base));
    EXPECT_EQ(loaded.Item(1).caption, "Games");
}

}  // namespace
