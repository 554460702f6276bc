// A Save of any of the three editors, or the disc window's Write autorun.inf,
// that cannot write its file: an error box that names the file and the
// system's reason (with no project folder, the folder that is missing and what
// creates it), no "saved" message, the saved flag left false, and whatever was
// in the file's place left as it was.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "FileNames.h"
#include "Unprivileged.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

// What stands in the way of the file the Save writes.
enum class InTheWay {
    NoProjectFolder,   // the two project Saves create no folder
    FileForAFolder,    // a file named Project where the folder should be
    FolderForTheFile,  // a folder, with a file in it, named as the file
};

struct FailedSave {
    const char* name;
    InTheWay inTheWay;
    const char* file;  // the one the box names, below the base folder
    // Shows the window with unsaved changes; gives its Save button.
    QPushButton* (*open)(World&);
    bool (*saved)(const World&);  // nullptr: the window has no saved flag
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.name; }

QPushButton* OpenMenuEditor(World& world)
{
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->SB[0], Qt::LeftButton);
    return world.menuEditor->Save;
}

QPushButton* OpenSectionEditor(World& world)
{
    world.model.Item(3).caption = "Games";
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->Redaktor, Qt::LeftButton);
    QComboBox* list = world.sectionEditor->ComboBox1;
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    QTest::mouseClick(world.sectionEditor->SB[0], Qt::LeftButton);
    return world.sectionEditor->Save;
}

QPushButton* OpenColourEditor(World& world)
{
    world.colourEditor->show();
    return world.colourEditor->Save;
}

QPushButton* OpenDiscWindow(World& world)
{
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->MakeDisc, Qt::LeftButton);
    return world.windows.disc->WriteAutorun;
}

bool MenuSaved(const World& world) { return world.model.MenuSaved; }
bool SectionsSaved(const World& world) { return world.model.SectionsSaved; }

// The texts the system gives for its error numbers; on Windows also those of
// its own error codes, which its file calls give.
std::set<std::string> SystemReasons()
{
    std::set<std::string> reasons;
    for (int error = 1; error < 200; ++error)
        reasons.insert(std::strerror(error));
#ifdef _WIN32
    for (int error = 1; error < 1400; ++error)
        reasons.insert(std::system_category().message(error));
#endif
    return reasons;
}

bool HoldsASystemReason(const std::string& reason)
{
    const auto reasons = SystemReasons();
    return std::any_of(reasons.begin(), reasons.end(),
                       [&](const std::string& system) { return reason.find(system) != std::string::npos; });
}

class FailedSaves : public ::testing::TestWithParam<FailedSave> {
protected:
    World world;
};

TEST_P(FailedSaves, AreReportedWithTheFileAndTheSystemsReason)
{
    const FailedSave& c = GetParam();
    namespace fs = std::filesystem;
    const fs::path base = world.folder.Path();
    switch (c.inTheWay) {
    case InTheWay::NoProjectFolder:
        break;
    case InTheWay::FileForAFolder:
        world.folder.Write("Project", "in the way");
        break;
    case InTheWay::FolderForTheFile:
        world.folder.Write(std::string(c.file) + "/kept", "in the way");
        break;
    }
    QPushButton* save = c.open(world);
    ASSERT_TRUE(c.saved == nullptr || !c.saved(world)) << "unsaved before the Save";
    QTest::mouseClick(save, Qt::LeftButton);

    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Message).empty()) << "no \"saved\" message";
    if (c.saved) {
        EXPECT_FALSE(c.saved(world));
    }
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string text = errors[0].toStdString();
    const std::string named = "\"" + world.File(c.file) + "\" could not be written: ";
    const std::size_t at = text.find(named);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string reason = text.substr(at + named.size());
    if (c.inTheWay == InTheWay::NoProjectFolder) {
        const std::string missing = "the folder \"" + world.File("Project/Autorun") + "\" does not exist";
        EXPECT_NE(reason.find(missing), std::string::npos) << reason;
        EXPECT_NE(reason.find("The Colour editor's Save creates it"), std::string::npos) << reason;
    } else {
        EXPECT_TRUE(HoldsASystemReason(reason)) << "the system's reason, not \"" << reason << "\"";
    }

    switch (c.inTheWay) {
    case InTheWay::NoProjectFolder:
        EXPECT_FALSE(fs::exists(base / "Project"));
        break;
    case InTheWay::FileForAFolder:
        EXPECT_EQ(world.folder.Read("Project"), "in the way");
        break;
    case InTheWay::FolderForTheFile:
        EXPECT_EQ(world.folder.Read(std::string(c.file) + "/kept"), "in the way");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedSaves,
    ::testing::Values(
        FailedSave{"MenuEditorWithoutProjectFolder", InTheWay::NoProjectFolder, "Project/Autorun/Autorun.auf",
                   OpenMenuEditor, MenuSaved},
        FailedSave{"MenuEditorProjectFile", InTheWay::FolderForTheFile, "Project/Autorun/Autorun.auf",
                   OpenMenuEditor, MenuSaved},
        FailedSave{"MenuEditorProjectSettingsFile", InTheWay::FolderForTheFile, "Project/Autorun/Settings.auf",
                   OpenMenuEditor, MenuSaved},
        FailedSave{"SectionEditorWithoutProjectFolder", InTheWay::NoProjectFolder, "Project/Autorun/Autorun.auf",
                   OpenSectionEditor, SectionsSaved},
        FailedSave{"SectionEditorProjectFile", InTheWay::FolderForTheFile, "Project/Autorun/Autorun.auf",
                   OpenSectionEditor, SectionsSaved},
        FailedSave{"ColourEditorWithAFileForTheProjectFolder", InTheWay::FileForAFolder, "Project/Autorun/Colour.auf",
                   OpenColourEditor, nullptr},
        FailedSave{"ColourEditorColourFile", InTheWay::FolderForTheFile, "Project/Autorun/Colour.auf",
                   OpenColourEditor, nullptr},
        FailedSave{"DiscWindowAutorunInf", InTheWay::FolderForTheFile, "Project/autorun.inf", OpenDiscWindow,
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Why the project folder could not take the file, as the failed-save box says it.
struct FolderReason {
    const char* name;
    void (*arrange)(World&);  // puts it in the way
    int error;                // the system's error the box names; 0: the folder does not exist
    bool asOrdinaryUser;      // root could reach the folder all the same
};

void PrintTo(const FolderReason& c, std::ostream* os) { *os << c.name; }

class FolderReasons : public ::testing::TestWithParam<FolderReason> {
protected:
    World world;
};

TEST_P(FolderReasons, AreTheSystemsAndTheMissingFolderOnlyWhenItIsMissing)
{
    const FolderReason& c = GetParam();
#ifdef _WIN32
    if (c.asOrdinaryUser)
        GTEST_SKIP() << "a folder that cannot be searched is a POSIX case";
#endif
    c.arrange(world);
    QPushButton* save = OpenMenuEditor(world);
    {
        std::optional<UnprivilegedScope> user;
        if (c.asOrdinaryUser)
            user.emplace(world.folder.Path());
        QTest::mouseClick(save, Qt::LeftButton);
    }
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(world.folder.Path() / "Project", fs::perms::owner_all, ignored);

    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string text = errors[0].toStdString();
    const std::string named = "\"" + ProjectFileName(world.baseDirectory) + "\" could not be written: ";
    const std::size_t at = text.find(named);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string reason = text.substr(at + named.size());
    if (c.error == 0) {
        EXPECT_EQ(reason, "the folder \"" + AutorunFolderName(world.baseDirectory)
                              + "\" does not exist. The Colour editor's Save creates it.");
        return;
    }
    EXPECT_EQ(reason.find("does not exist"), std::string::npos) << reason;
#ifdef _WIN32
    EXPECT_TRUE(HoldsASystemReason(reason)) << "the system's reason, not \"" << reason << "\"";
#else
    EXPECT_NE(reason.find(std::strerror(c.error)), std::string::npos) << reason;
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderReasons,
    ::testing::Values(
        FolderReason{"FolderMissing", [](World&) {}, 0, false},
        FolderReason{"ProjectNotSearchable",
                     [](World& world) {
                         namespace fs = std::filesystem;
                         fs::create_directories(world.folder.Path() / "Project" / "Autorun");
                         fs::permissions(world.folder.Path() / "Project", fs::perms::owner_read | fs::perms::owner_write
                                                                              | fs::perms::group_read
                                                                              | fs::perms::others_read);
                     },
                     EACCES, true},
        // A name of more than 255 bytes in the base folder's path, which no file system takes.
        FolderReason{"NameTooLong",
                     [](World& world) {
                         world.baseDirectory = world.folder.Name(std::string(300, 'n'));
                     },
                     ENAMETOOLONG, false},
        FolderReason{"FileInPlaceOfTheFolder", [](World& world) { world.folder.Write("Project", "in the way"); },
                     ENOTDIR, false}),
    [](const auto& info) { return std::string(info.param.name); });
