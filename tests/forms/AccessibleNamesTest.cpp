// What assistive technology reads for each control a user can reach.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "Named.h"
#include "World.h"

namespace {

struct Reading {
    const char* window;
    const char* control;
    const char* name;
};

void PrintTo(const Reading& r, std::ostream* os) { *os << r.window << '_' << r.control; }

QString NameRead(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

class AccessibleName : public ::testing::TestWithParam<Reading> {};

TEST_P(AccessibleName, SaysWhatTheControlIs)
{
    World world;
    world.menuEditor->RedaktorClick();  // the Section editor's and the disc window's captions come with their first show
    world.menuEditor->MakeDiscClick();
    const Reading& r = GetParam();
    EXPECT_EQ(NameRead(&Named(world.WindowNamed(r.window), r.control)), r.name);
}

INSTANTIATE_TEST_SUITE_P(
    English, AccessibleName,
    ::testing::Values(
        // Menu editor: the picture buttons by their hints, the fields by their labels.
        Reading{"Form1", "BitBtn1", "Choose language"}, Reading{"Form1", "BitBtn4", "About"},
        Reading{"Form1", "TryMenu", "Try the menu"}, Reading{"Form1", "MakeDisc", "Make the disc"},
        Reading{"Form1", "Save", "Save"}, Reading{"Form1", "Edit1", "Name:"},
        Reading{"Form1", "Edit2", "Description:"},
        // Colour editor: the two Font buttons told apart.
        Reading{"Form2", "Fon", "Background"}, Reading{"Form2", "PPopF", "Description font"},
        Reading{"Form2", "PPutF", "Path font"},
        // Section editor: the list and the fields by their labels.
        Reading{"Form3", "ComboBox1", "Section:"}, Reading{"Form3", "ENazv", "Name:"},
        Reading{"Form3", "EOpys", "Description:"}, Reading{"Form3", "EPath", "Path:"},
        Reading{"Form3", "Browse", "Browse"},
        // Disc window: the fields by their labels.
        Reading{"DiscWindow", "EPlayer", "Player program:"}, Reading{"DiscWindow", "EIcon", "Icon:"},
        Reading{"DiscWindow", "ELabel", "Disc label:"}),
    [](const auto& info) { return std::string(info.param.window) + "_" + info.param.control; });

// Button1 only takes the Enter key of the two fields; a screen reader that
// announced it would announce a button no one can see.
TEST(AccessibleTree, LeavesOutTheOffWindowButton1)
{
    World world;
    QAccessibleInterface* button1 = QAccessible::queryAccessibleInterface(world.menuEditor->Button1);
    ASSERT_NE(button1, nullptr);
    EXPECT_TRUE(button1->state().invisible);
    EXPECT_FALSE(button1->state().focusable);
    EXPECT_EQ(button1->text(QAccessible::Name), "");
    EXPECT_EQ(button1->role(), QAccessible::NoRole);
    // The keyboard still reaches it: Enter in a field shows the Colour editor.
    world.menuEditor->Edit1->setFocus();
    world.menuEditor->Button1->click();
    EXPECT_TRUE(world.colourEditor->isVisible());
}

}  // namespace
