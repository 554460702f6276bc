#include <gtest/gtest.h>

#include <filesystem>

#include "Platform.h"
#include "StartUp.h"
#include "TempFolder.h"

namespace {

TEST(StartUp, GivesTheDefaultStateAndCreatesNoFile)
{
    TempFolder folder;
    folder.Write("Languages/English.lng", "&New\r\n\r\n\r\n\r\n\r\n\r\nButton\r\n");
    ProjectModel model;
    LanguageTable table;
    const auto base = RunStartUpSequence(model, table, LeadBytes{}, "");

    EXPECT_EQ(base, folder.Base());
    EXPECT_EQ(model.Item(1).caption, "Button 1");
    EXPECT_EQ(model.Item(10).caption, "Button 10");
    EXPECT_FALSE(model.InUse(3));
    EXPECT_TRUE(model.MenuSaved);
    EXPECT_TRUE(model.SectionsSaved);
    EXPECT_EQ(model.SelectedItem, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // Languages only
}

TEST(StartUp, WithoutLanguageFilesCaptionsAreNumbersAlone)
{
    TempFolder folder;
    ProjectModel model;
    LanguageTable table;
    ASSERT_TRUE(RunStartUpSequence(model, table, LeadBytes{}, ""));
    EXPECT_EQ(model.Item(1).caption, " 1");
    EXPECT_EQ(model.Item(10).caption, " 10");
}

TEST(StartUp, AgainResetsTheMenuButKeepsSelectionSectionsAndFollowsTheDirectory)
{
    TempFolder folder;
    folder.Write("Languages/English.lng", "\r\n\r\n\r\n\r\n\r\n\r\nItem\r\n");
    ProjectModel model;
    LanguageTable table;
    auto base = RunStartUpSequence(model, table, LeadBytes{}, "");
    ASSERT_TRUE(base);
    model.SelectedItem = 3;
    model.Item(3) = {"Games", "Play"};
    model.SectionOf(3).Entry(1).name = "Chess";
    model.SelectedSection = 3;
    model.SectionsSaved = false;
    model.MenuSaved = false;

    std::filesystem::create_directory(folder.Path() / "sub");
    std::filesystem::current_path(folder.Path() / "sub");
    base = RunStartUpSequence(model, table, LeadBytes{}, *base);

    EXPECT_EQ(base, folder.Base() + platform::kSeparator + "sub");
    EXPECT_EQ(model.Item(3).caption, "Item 3");  // the table kept its texts
    EXPECT_EQ(model.Item(3).description, "");
    EXPECT_EQ(model.SelectedItem, 3);
    EXPECT_EQ(model.SectionOf(3).Entry(1).name, "Chess");
    EXPECT_EQ(model.SelectedSection, 3);
    EXPECT_FALSE(model.SectionsSaved);
    EXPECT_TRUE(model.MenuSaved);
}

TEST(StartUp, CurrentDirectoryLongerThan255BytesStillFindsItsFiles)
{
    TempFolder folder;
    std::filesystem::path deep = folder.Path();
    std::string deepBase = folder.Base();
    while (deepBase.size() <= 300) {
        deep /= std::string(60, 'd');
        deepBase += platform::kSeparator + std::string(60, 'd');
    }
    std::filesystem::create_directories(deep / "Languages");
    std::filesystem::current_path(deep);
    folder.Write(std::filesystem::relative(deep / "Languages/English.lng", folder.Path()).string(), "\r\n\r\n\r\n\r\n\r\n\r\nDeep\r\n");
    ProjectModel model;
    LanguageTable table;
    const auto base = RunStartUpSequence(model, table, LeadBytes{}, "");
    EXPECT_EQ(base, deepBase);
    EXPECT_EQ(model.Item(1).caption, "Deep 1");
}

// The current directory removed while the program runs: no BaseDirectory to be
// had. At start nothing is done; later the BaseDirectory stays the one it was,
// never an empty one that would put every file at the root of the file system.
TEST(StartUp, InAFolderThatWasRemovedKeepsTheBaseDirectory)
{
    TempFolder folder;
    folder.Write("gone/Languages/English.lng", "\r\n\r\n\r\n\r\n\r\n\r\nItem\r\n");
    std::filesystem::current_path(folder.Path() / "gone");
    std::error_code removed;
    std::filesystem::remove_all(folder.Path() / "gone", removed);
    if (removed || platform::CurrentDirectory())
        GTEST_SKIP() << "the system here does not let the current directory be removed";

    ProjectModel model;
    model.MenuSaved = false;
    LanguageTable table;
    EXPECT_EQ(RunStartUpSequence(model, table, LeadBytes{}, ""), std::nullopt);
    EXPECT_FALSE(model.MenuSaved);  // nothing done

    model.Item(1) = {"Games", "Play"};
    EXPECT_EQ(RunStartUpSequence(model, table, LeadBytes{}, folder.Base()), folder.Base());
    EXPECT_EQ(model.Item(1), (MenuItem{" 1", ""}));  // the rest of New done
    EXPECT_TRUE(model.MenuSaved);
}

}  // namespace
