// Bytes that the code page cannot show as they are (a lead byte of a
// double-byte character with no trail byte after it) go from the project file
// into the fields and back into the file unchanged, as long as nobody edits them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "World.h"

namespace {

const char kProjectFile[] = "Project/Autorun/Autorun.auf";

// The project file with the given values on lines 1, 11, 21, 31 and 41, the
// default names that picking section 1 gives its other entries, and empty
// lines elsewhere.
std::string ProjectFile(const std::string& caption, const std::string& description, const std::string& name,
                        const std::string& entryDescription, const std::string& path)
{
    std::string file;
    for (int line = 1; line <= 320; ++line) {
        if (line == 1)
            file += caption;
        if (line == 11)
            file += description;
        if (line == 21)
            file += name;
        if (line > 21 && line <= 30)
            file += "Entry " + std::to_string(line - 20);
        if (line == 31)
            file += entryDescription;
        if (line == 41)
            file += path;
        file += "\r\n";
    }
    return file;
}

std::string MenuHalf(const std::string& file)
{
    std::size_t end = 0;
    for (int line = 0; line < 20; ++line)
        end = file.find('\n', end) + 1;
    return file.substr(0, end);
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST(ShiftJisFields, ShowALoneLeadByteAndSaveItUnchangedWhenNotEdited)
{
    World world(true, "Shift_JIS");
    std::filesystem::create_directories(world.folder.Path() / "Project/Autorun");
    // 0x83 leads a double-byte character; the end of the value, a blank or a
    // full stop cannot follow it as its second byte.
    const std::string file =
        ProjectFile("Menu\x83", "\x83 described", "Name\x83", "\x83\x83\x83 \x83", "\\Tools\\\x83.exe");
    world.folder.Write(kProjectFile, file);

    TForm1& menu = *world.menuEditor;
    menu.show();
    Click(menu.Load);
    Click(menu.SB[0]);
    ASSERT_FALSE(menu.Edit1->text().isEmpty());
    ASSERT_FALSE(menu.Edit2->text().isEmpty());
    Click(menu.Save);
    EXPECT_EQ(MenuHalf(world.folder.Read(kProjectFile)), MenuHalf(file));

    world.folder.Write(kProjectFile, file);
    Click(menu.Redaktor);
    TForm3& sections = *world.sectionEditor;
    ASSERT_TRUE(sections.isVisible());
    Click(sections.Load);
    sections.ComboBox1->showPopup();
    QAbstractItemView* view = sections.ComboBox1->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    ASSERT_EQ(world.model.SelectedSection, 1);
    Click(sections.SB[0]);
    ASSERT_FALSE(sections.ENazv->text().isEmpty());
    ASSERT_FALSE(sections.EOpys->text().isEmpty());
    ASSERT_FALSE(sections.EPath->text().isEmpty());
    Click(sections.Save);
    EXPECT_EQ(world.folder.Read(kProjectFile), file);
    EXPECT_TRUE(world.toolkit.TextsOf(ScriptedToolkit::Kind::Error).empty());
}

}  // namespace
