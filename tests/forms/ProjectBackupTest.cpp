// A Save replaces the project file from memory; a file there that this run
// neither loaded nor wrote is kept as Backup/Autorun.auf first, and when it
// cannot be kept the project file is left as it was.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <optional>

#include "ProjectFiles.h"
#include "Unprivileged.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

// A project saved before, by another run or another program: line ends of
// both kinds and text after line 320, so that only an exact copy matches it.
std::string SavedProject()
{
    std::string bytes = "Games\nMusic\r\n";
    for (int line = 3; line <= 320; ++line)
        bytes += line == 21 ? "Chess\n" : "\r\n";
    return bytes + "after the last line";
}

void EditCaption(World& world, const char* caption)
{
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->SB[0], Qt::LeftButton);
    world.menuEditor->Edit1->setText(caption);
}

void OpenSectionEditor(World& world)
{
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->Redaktor, Qt::LeftButton);
}

struct BackupCase {
    const char* name;
    bool projectOnDisk;         // else Project/Autorun holds no Autorun.auf
    void (*beforeSave)(World&);  // then the Save of the window it leaves in front
    const char* backup;          // what Backup/Autorun.auf holds after; nullptr: none written
};

void PrintTo(const BackupCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kSavedProject = "the saved project";

class ProjectBackup : public ::testing::TestWithParam<BackupCase> {
protected:
    World world;
};

TEST_P(ProjectBackup, KeepsExactlyAFileThisRunDidNotLoadOrWrite)
{
    const BackupCase& c = GetParam();
    std::filesystem::create_directories(world.folder.Path() / "Project" / "Autorun");
    if (c.projectOnDisk)
        world.folder.Write("Project/Autorun/Autorun.auf", SavedProject());
    c.beforeSave(world);
    QPushButton* save = world.sectionEditor->isVisible() ? world.sectionEditor->Save : world.menuEditor->Save;
    QTest::mouseClick(save, Qt::LeftButton);

    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Error).empty());
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message).size(), 1u) << "the \"saved\" message";
    EXPECT_EQ(world.folder.Read("Project/Autorun/Autorun.auf"), ProjectFileContent(world.model));
    if (!c.backup) {
        EXPECT_FALSE(world.folder.Exists("Backup"));
    } else {
        EXPECT_EQ(world.folder.Read("Backup/Autorun.auf"),
                  c.backup == kSavedProject ? SavedProject() : std::string(c.backup));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProjectBackup,
    ::testing::Values(
        BackupCase{"EditedAfterStart", true, [](World& world) { EditCaption(world, "Mine"); }, kSavedProject},
        BackupCase{"SectionEditorAfterStart", true, OpenSectionEditor, kSavedProject},
        BackupCase{"LoadedFirst", true,
                   [](World& world) {
                       QTest::mouseClick(world.menuEditor->Load, Qt::LeftButton);
                       EditCaption(world, "Mine");
                   },
                   nullptr},
        BackupCase{"LoadedFirstInTheSectionEditor", true,
                   [](World& world) {
                       OpenSectionEditor(world);
                       QTest::mouseClick(world.sectionEditor->Load, Qt::LeftButton);
                   },
                   nullptr},
        // The second Save replaces what the first wrote: the backup keeps the saved project.
        BackupCase{"SavedTwice", true,
                   [](World& world) {
                       EditCaption(world, "First");
                       QTest::mouseClick(world.menuEditor->Save, Qt::LeftButton);
                       world.toolkit.shown.clear();
                       world.menuEditor->Edit1->setText("Second");
                   },
                   kSavedProject},
        BackupCase{"ChangedByAnotherProgramAfterTheLoad", true,
                   [](World& world) {
                       QTest::mouseClick(world.menuEditor->Load, Qt::LeftButton);
                       world.folder.Write("Project/Autorun/Autorun.auf", "written by another program\r\n");
                   },
                   "written by another program\r\n"},
        BackupCase{"AlreadyHoldsWhatTheSaveWrites", false,
                   [](World& world) {
                       world.folder.Write("Project/Autorun/Autorun.auf", ProjectFileContent(world.model));
                   },
                   nullptr},
        BackupCase{"NoProjectFileYet", false, [](World&) {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A backup that cannot be written stops the Save: nothing is lost, and the
// box names the backup file.
TEST(ProjectBackupFailing, LeavesTheProjectFileAsItWas)
{
    World world;
    world.folder.Write("Project/Autorun/Autorun.auf", SavedProject());
    world.folder.Write("Backup", "in the way");
    EditCaption(world, "Mine");
    QTest::mouseClick(world.menuEditor->Save, Qt::LeftButton);

    EXPECT_EQ(world.folder.Read("Project/Autorun/Autorun.auf"), SavedProject());
    EXPECT_EQ(world.folder.Read("Backup"), "in the way");
    EXPECT_FALSE(world.folder.Exists("Project/Autorun/Settings.auf"));
    EXPECT_FALSE(world.model.MenuSaved);
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Message).empty()) << "no \"saved\" message";
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string text = errors[0].toStdString();
    EXPECT_NE(text.find("\"" + world.File("Backup/Autorun.auf") + "\" could not be written: "), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"" + world.File("Project/Autorun/Autorun.auf") + "\" was not replaced"), std::string::npos)
        << text;
}

// A project file the user may write but not read cannot be kept, so it is not replaced.
TEST(ProjectBackupFailing, LeavesAFileThatCannotBeReadAsItWas)
{
#ifdef _WIN32
    GTEST_SKIP() << "a file that can be written but not read is a POSIX case";
#endif
    namespace fs = std::filesystem;
    World world;
    const fs::path file = world.folder.Path() / "Project" / "Autorun" / "Autorun.auf";
    world.folder.Write("Project/Autorun/Autorun.auf", SavedProject());
    fs::permissions(world.folder.Path() / "Project" / "Autorun", fs::perms::all);
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    EditCaption(world, "Mine");
    {
        const UnprivilegedScope user(world.folder.Path());
        QTest::mouseClick(world.menuEditor->Save, Qt::LeftButton);
    }
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);

    EXPECT_EQ(world.folder.Read("Project/Autorun/Autorun.auf"), SavedProject());
    EXPECT_FALSE(world.folder.Exists("Backup/Autorun.auf"));
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(world.File("Project/Autorun/Autorun.auf"))));
    EXPECT_TRUE(errors[0].contains("cannot be read")) << errors[0].toStdString();
}

}  // namespace
