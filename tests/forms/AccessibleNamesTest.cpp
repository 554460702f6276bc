// What assistive technology reads for each control a user can reach.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "World.h"

namespace {

struct Named {
    const char* control;
    std::function<QWidget*(World&)> widget;
    const char* name;
};

void PrintTo(const Named& n, std::ostream* os) { *os << n.control; }

QString NameRead(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

class AccessibleName : public ::testing::TestWithParam<Named> {};

TEST_P(AccessibleName, SaysWhatTheControlIs)
{
    World world;
    world.menuEditor->RedaktorClick();  // the Section editor's captions come with its first show
    EXPECT_EQ(NameRead(GetParam().widget(world)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    English, AccessibleName,
    ::testing::Values(
        // Menu editor: the two picture buttons by their hints, the fields by their labels.
        Named{"Form1_BitBtn1", [](World& w) { return w.menuEditor->BitBtn1; }, "Choose language"},
        Named{"Form1_BitBtn4", [](World& w) { return w.menuEditor->BitBtn4; }, "About"},
        Named{"Form1_Save", [](World& w) { return w.menuEditor->Save; }, "Save"},
        Named{"Form1_Edit1", [](World& w) { return w.menuEditor->Edit1; }, "Name:"},
        Named{"Form1_Edit2", [](World& w) { return w.menuEditor->Edit2; }, "Description:"},
        // Colour editor: the two Font buttons told apart.
        Named{"Form2_Fon", [](World& w) { return w.colourEditor->Fon; }, "Background"},
        Named{"Form2_PPopF", [](World& w) { return w.colourEditor->PPopF; }, "Description font"},
        Named{"Form2_PPutF", [](World& w) { return w.colourEditor->PPutF; }, "Path font"},
        // Section editor: the list and the fields by their labels.
        Named{"Form3_ComboBox1", [](World& w) { return w.sectionEditor->ComboBox1; }, "Section:"},
        Named{"Form3_ENazv", [](World& w) { return w.sectionEditor->ENazv; }, "Name:"},
        Named{"Form3_EOpys", [](World& w) { return w.sectionEditor->EOpys; }, "Description:"},
        Named{"Form3_EPath", [](World& w) { return w.sectionEditor->EPath; }, "Path:"},
        Named{"Form3_Browse", [](World& w) { return w.sectionEditor->Browse; }, "Browse"}),
    [](const auto& info) { return std::string(info.param.control); });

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
