// What assistive technology reads for each control a user can reach.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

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
        Reading{"DiscWindow", "ELabel", "Disc label:"},
        // Disc window: the two Browse buttons told apart, the findings and the progress named.
        Reading{"DiscWindow", "BrowsePlayer", "Browse for the player"},
        Reading{"DiscWindow", "BrowseIcon", "Browse for the icon"},
        Reading{"DiscWindow", "Findings", "What the check found"},
        Reading{"DiscWindow", "Progress", "Progress of the image"}),
    [](const auto& info) { return std::string(info.param.window) + "_" + info.param.control; });

// Button1 lies outside the window, yet Tab lands on it: a screen reader says
// what Space does there.
TEST(AccessibleName, SaysWhatSpaceDoesOnTheOffWindowButton1)
{
    World world;
    QAccessibleInterface* button1 = QAccessible::queryAccessibleInterface(world.menuEditor->Button1);
    ASSERT_NE(button1, nullptr);
    EXPECT_EQ(button1->text(QAccessible::Name), "Open the Colour editor");
    EXPECT_EQ(button1->role(), QAccessible::Button);
    EXPECT_TRUE(button1->state().focusable);
}

// Every control a screen reader meets, in every window as it first shows:
// the window a frame or a dialog, every part named and of a role that says
// what it is, and the player's buttons in the samples no buttons at all.
struct Tree {
    const char* window;
    QAccessible::Role role;
    std::vector<std::pair<const char*, QAccessible::Role>> parts;  // controls read as a role of their own
};

void PrintTo(const Tree& t, std::ostream* os) { *os << t.window; }

class AccessibleTree : public ::testing::TestWithParam<Tree> {};

// Checks each interface below parent, depth first, and records its role by its control's name.
void ExpectNamedBelow(QAccessibleInterface* parent, const QString& path, std::map<QString, QAccessible::Role>& roles)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        ASSERT_NE(child, nullptr) << path.toStdString() << " child " << i;
        if (child->state().invisible)
            continue;  // hidden from assistive technology, or not shown now
        const QObject* object = child->object();
        const QString name = object && !object->objectName().isEmpty() ? object->objectName()
                                                                        : path + QLatin1Char('/') + QString::number(i);
        // A static text reads its text: a description box that shows none yet has none to read.
        const auto* label = qobject_cast<const QLabel*>(object);
        if (!(label && label->text().isEmpty())) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << name.toStdString();
        }
        EXPECT_NE(child->role(), QAccessible::NoRole) << name.toStdString();
        EXPECT_NE(child->role(), QAccessible::Client) << name.toStdString() << " reads as a filler";
        roles[name] = child->role();
        ExpectNamedBelow(child, name, roles);
    }
}

TEST_P(AccessibleTree, NamesEveryPartWithItsRole)
{
    const Tree& t = GetParam();
    World world;
    QWidget* window = nullptr;
    if (std::string_view(t.window) == "MenuPreview") {
        world.menuEditor->TryMenuClick();
        window = world.menuPreview.get();
    } else {
        window = &world.WindowNamed(t.window);
        ShowOrRaise(window);
    }
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), t.role);
    EXPECT_EQ(root->text(QAccessible::Name), window->windowTitle());
    std::map<QString, QAccessible::Role> roles;
    ExpectNamedBelow(root, t.window, roles);
    for (const auto& [part, role] : t.parts)
        EXPECT_EQ(roles[QString::fromLatin1(part)], role) << part;
}

constexpr auto kStatic = QAccessible::StaticText;

INSTANTIATE_TEST_SUITE_P(
    Windows, AccessibleTree,
    ::testing::Values(Tree{"Form1", QAccessible::Window, {{"SB1", QAccessible::Button}, {"Back", kStatic},
                                                          {"SpeedButton2", kStatic}, {"Button1", QAccessible::Button}}},
                      Tree{"Form2", QAccessible::Dialog, {{"SB1", kStatic}, {"SB10", kStatic}, {"Browse", kStatic},
                                                          {"Exit", kStatic}, {"Fon", QAccessible::Button}}},
                      Tree{"Form3", QAccessible::Window, {{"SB1", QAccessible::Button}, {"SpeedButton1", kStatic},
                                                          {"SpeedButton2", kStatic}}},
                      Tree{"Form4", QAccessible::Dialog, {{"BitBtn1", QAccessible::Button}}},
                      Tree{"MenuPreview", QAccessible::Window, {{"MenuScreen", QAccessible::Pane},
                                                                {"SB1", QAccessible::Button},
                                                                {"Exit", QAccessible::Button}}},
                      Tree{"DiscWindow", QAccessible::Window, {{"Findings", QAccessible::List},
                                                               {"Progress", QAccessible::ProgressBar}}}),
    [](const auto& info) { return std::string(info.param.window); });

}  // namespace
