// The keyboard reaches every working button: Alt and the underlined letter of
// its caption in each shipped language, a click that leaves the focus on the
// button, and Escape on the windows that close like dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

#include "Named.h"
#include "Shortcuts.h"
#include "TempFolder.h"
#include "World.h"

namespace {

// Starts in language file (empty: the fallback English) and shows window, active.
QWidget& ShowActive(World& world, const char* language, const char* window)
{
    if (*language != '\0') {
        world.toolkit.fileAnswers = {QString::fromStdString(world.File(std::string("Languages/") + language))};
        world.menuEditor->BitBtn1Click();
    }
    world.menuEditor->show();
    if (std::string_view(window) == "Form2")
        world.menuEditor->ColourClick();
    else if (std::string_view(window) == "Form3")
        world.menuEditor->RedaktorClick();
    else if (std::string_view(window) == "DiscWindow") {
        // Make image waits for the findings of the check the window starts.
        world.menuEditor->MakeDiscClick();
        QSignalSpy checked(world.windows.disc.get(), &DiscWindow::checkShown);
        EXPECT_TRUE(!world.windows.disc->Checking() || checked.wait(60000));
    }
    QWidget& shown = world.WindowNamed(window);
    shown.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
    return shown;
}

// The buttons of each window that a shortcut letter may press.
std::vector<const char*> WorkingButtons(std::string_view window)
{
    if (window == "Form2")
        return {"New", "Load", "Save", "Fon", "FonF"};
    if (window == "Form3")
        return {"New", "Load", "Save", "Browse"};
    // Its two Browse buttons share one letter, which moves the focus between them.
    if (window == "DiscWindow")
        return {"CheckAgain", "WriteAutorun", "MakeImage"};
    return {"New", "Load", "Save"};
}

struct Shortcut {
    const char* language;  // a shipped file; empty: English, the fallback
    const char* codePage;
    const char* window;
    char16_t letter;
    const char* button;
};

void PrintTo(const Shortcut& s, std::ostream* os)
{
    *os << (*s.language ? s.language : "English") << ' ' << s.window << " Alt+"
        << QString(QChar(s.letter)).toStdString() << ' ' << s.button;
}

class AltLetter : public ::testing::TestWithParam<Shortcut> {};

TEST_P(AltLetter, RunsTheButtonItNames)
{
    const Shortcut& s = GetParam();
    World world(true, s.codePage);
    QWidget& window = ShowActive(world, s.language, s.window);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::map<std::string, QSignalSpy*> clicks;
    for (const char* name : WorkingButtons(s.window)) {
        spies.push_back(std::make_unique<QSignalSpy>(&Named<QAbstractButton>(window, name), &QAbstractButton::clicked));
        clicks[name] = spies.back().get();
    }
    QSignalSpy& named = *clicks.at(s.button);
#ifdef VARNADEL_DISC_IMAGE
    const bool pressed = true;
#else
    // A build without the disc image (the Windows one) keeps Make image
    // disabled: its letter presses nothing.
    const bool pressed = std::string_view(s.button) != "MakeImage";
#endif
    // Through the window, as the keyboard's Alt and letter arrive.
    const QChar letter(s.letter);
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), static_cast<Qt::Key>(letter.toUpper().unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
    // A shortcut presses the button for a moment, as a click would.
    if (pressed) {
        EXPECT_TRUE(named.count() == 1 || named.wait(10000));
    } else {
        EXPECT_FALSE(Named<QAbstractButton>(window, s.button).isEnabled());
    }
    for (const auto& [name, spy] : clicks)
        EXPECT_EQ(spy->count(), pressed && name == s.button ? 1 : 0) << name;
}

constexpr char kEnglish[] = "";
constexpr char kGerman[] = "German.lng";
constexpr char kUkrainian[] = "Ukrainian.lng";

INSTANTIATE_TEST_SUITE_P(
    English, AltLetter,
    ::testing::Values(Shortcut{kEnglish, "windows-1252", "Form1", u'n', "New"},
                      Shortcut{kEnglish, "windows-1252", "Form1", u'L', "Load"},
                      Shortcut{kEnglish, "windows-1252", "Form1", u'S', "Save"},
                      Shortcut{kEnglish, "windows-1252", "Form2", u'D', "New"},
                      Shortcut{kEnglish, "windows-1252", "Form2", u'L', "Load"},
                      Shortcut{kEnglish, "windows-1252", "Form2", u'S', "Save"},
                      Shortcut{kEnglish, "windows-1252", "Form2", u'B', "Fon"},  // not the sample's Browse CD
                      Shortcut{kEnglish, "windows-1252", "Form2", u'C', "FonF"},
                      Shortcut{kEnglish, "windows-1252", "Form3", u'N', "New"},
                      Shortcut{kEnglish, "windows-1252", "Form3", u'L', "Load"},
                      Shortcut{kEnglish, "windows-1252", "Form3", u'S', "Save"},
                      Shortcut{kEnglish, "windows-1252", "Form3", u'B', "Browse"},  // not Browse CD or Back
                      Shortcut{kEnglish, "windows-1252", "DiscWindow", u'h', "CheckAgain"},
                      Shortcut{kEnglish, "windows-1252", "DiscWindow", u'W', "WriteAutorun"},
                      Shortcut{kEnglish, "windows-1252", "DiscWindow", u'i', "MakeImage"}));

INSTANTIATE_TEST_SUITE_P(
    German, AltLetter,
    ::testing::Values(Shortcut{kGerman, "windows-1252", "Form1", u'N', "New"},
                      Shortcut{kGerman, "windows-1252", "Form1", u'L', "Load"},
                      Shortcut{kGerman, "windows-1252", "Form1", u'S', "Save"},
                      Shortcut{kGerman, "windows-1252", "Form2", u'T', "New"},
                      Shortcut{kGerman, "windows-1252", "Form2", u'L', "Load"},
                      Shortcut{kGerman, "windows-1252", "Form2", u'S', "Save"},
                      Shortcut{kGerman, "windows-1252", "Form2", u'H', "Fon"},
                      Shortcut{kGerman, "windows-1252", "Form2", u'F', "FonF"},
                      Shortcut{kGerman, "windows-1252", "Form3", u'N', "New"},
                      Shortcut{kGerman, "windows-1252", "Form3", u'L', "Load"},
                      Shortcut{kGerman, "windows-1252", "Form3", u'S', "Save"},
                      Shortcut{kGerman, "windows-1252", "Form3", u'W', "Browse"},
                      Shortcut{kGerman, "windows-1252", "DiscWindow", u'p', "CheckAgain"},
                      Shortcut{kGerman, "windows-1252", "DiscWindow", u's', "WriteAutorun"},
                      Shortcut{kGerman, "windows-1252", "DiscWindow", u'A', "MakeImage"}));

INSTANTIATE_TEST_SUITE_P(
    Ukrainian, AltLetter,
    ::testing::Values(Shortcut{kUkrainian, "windows-1251", "Form1", u'н', "New"},
                      Shortcut{kUkrainian, "windows-1251", "Form1", u'в', "Load"},
                      Shortcut{kUkrainian, "windows-1251", "Form1", u'з', "Save"},
                      Shortcut{kUkrainian, "windows-1251", "Form2", u'с', "New"},
                      Shortcut{kUkrainian, "windows-1251", "Form2", u'в', "Load"},
                      Shortcut{kUkrainian, "windows-1251", "Form2", u'з', "Save"},
                      Shortcut{kUkrainian, "windows-1251", "Form2", u'т', "Fon"},
                      Shortcut{kUkrainian, "windows-1251", "Form2", u'к', "FonF"},
                      Shortcut{kUkrainian, "windows-1251", "Form3", u'н', "New"},
                      Shortcut{kUkrainian, "windows-1251", "Form3", u'в', "Load"},
                      Shortcut{kUkrainian, "windows-1251", "Form3", u'з', "Save"},
                      Shortcut{kUkrainian, "windows-1251", "Form3", u'о', "Browse"},
                      Shortcut{kUkrainian, "windows-1251", "DiscWindow", u'п', "CheckAgain"},
                      Shortcut{kUkrainian, "windows-1251", "DiscWindow", u'з', "WriteAutorun"},
                      Shortcut{kUkrainian, "windows-1251", "DiscWindow", u'б', "MakeImage"}));

// The desktop's standard keys, Ctrl and a letter or digit, in every language
// and with the focus where the window first puts it (in a field, which keeps
// none of them for itself).
struct ControlKey {
    const char* language;
    const char* codePage;
    const char* window;
    Qt::Key key;
    const char* button;
};

void PrintTo(const ControlKey& c, std::ostream* os)
{
    *os << (*c.language ? c.language : "English") << ' ' << c.window << ' '
        << QKeySequence(Qt::ControlModifier | c.key).toString().toStdString() << ' ' << c.button;
}

// The buttons of each window that a Ctrl key may press.
std::vector<std::string> ControlKeyButtons(std::string_view window)
{
    std::vector<std::string> buttons{"New", "Load", "Save"};
    if (window == "Form2")
        return buttons;
    buttons.push_back(window == "Form1" ? "Redaktor" : "Back");
    for (int k = 1; k <= 10; ++k)
        buttons.push_back("SB" + std::to_string(k));
    return buttons;
}

class ControlKeys : public ::testing::TestWithParam<ControlKey> {};

TEST_P(ControlKeys, RunTheButtonTheyName)
{
    const ControlKey& c = GetParam();
    World world(true, c.codePage);
    world.model.MenuSaved = true;  // Ctrl+E goes on to the Section editor without a question
    QWidget& window = ShowActive(world, c.language, c.window);
    std::map<std::string, std::unique_ptr<QSignalSpy>> clicks;
    for (const std::string& name : ControlKeyButtons(c.window))
        clicks[name] = std::make_unique<QSignalSpy>(&Named<QAbstractButton>(window, name.c_str()),
                                                    &QAbstractButton::clicked);
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), c.key, QString(), Qt::ControlModifier);
    for (const auto& [name, spy] : clicks)
        EXPECT_EQ(spy->count(), name == c.button ? 1 : 0) << name;
}

std::vector<ControlKey> ControlKeysIn(const char* language, const char* codePage)
{
    std::vector<ControlKey> keys;
    for (const char* window : {"Form1", "Form2", "Form3"}) {
        keys.push_back({language, codePage, window, Qt::Key_S, "Save"});
        keys.push_back({language, codePage, window, Qt::Key_O, "Load"});
        keys.push_back({language, codePage, window, Qt::Key_N, "New"});
    }
    for (const char* window : {"Form1", "Form3"}) {
        keys.push_back({language, codePage, window, Qt::Key_E, std::string_view(window) == "Form1" ? "Redaktor" : "Back"});
        keys.push_back({language, codePage, window, Qt::Key_1, "SB1"});
        keys.push_back({language, codePage, window, Qt::Key_5, "SB5"});
        keys.push_back({language, codePage, window, Qt::Key_0, "SB10"});
    }
    return keys;
}

INSTANTIATE_TEST_SUITE_P(English, ControlKeys, ::testing::ValuesIn(ControlKeysIn("", "windows-1252")));
INSTANTIATE_TEST_SUITE_P(German, ControlKeys, ::testing::ValuesIn(ControlKeysIn("German.lng", "windows-1252")));
INSTANTIATE_TEST_SUITE_P(Ukrainian, ControlKeys,
                         ::testing::ValuesIn(ControlKeysIn("Ukrainian.lng", "windows-1251")));

// A number key is a click on its button: the Menu editor's fields show the item.
TEST(NumberKeys, ChooseTheMenuItemAsAClickDoes)
{
    World world;
    QWidget& window = ShowActive(world, kEnglish, "Form1");
    world.model.Item(10).description = "The last one";
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_0, QString(), Qt::ControlModifier);
    EXPECT_EQ(world.model.SelectedItem, 10);
    EXPECT_EQ(world.menuEditor->Edit2->text(), "The last one");
    EXPECT_EQ(QApplication::focusWidget(), world.menuEditor->Edit1) << "the focus stays where typing goes";
}

// Ctrl+Q ends the program from every window, as closing the Menu editor does.
TEST(ControlQ, ClosesTheMenuEditorFromEveryWindow)
{
    for (const char* name : {"Form1", "Form2", "Form3", "Form4", "DiscWindow", "MenuPreview"}) {
        World world;
        world.menuEditor->show();
        QWidget& window = std::string_view(name) == "MenuPreview" ? *world.menuPreview : world.WindowNamed(name);
        ShowOrRaise(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << name;
        bool menuEditorClosed = false;
        struct CloseWatch : QObject {
            bool* seen;
            explicit CloseWatch(bool* s) : seen(s) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Close)
                    *seen = true;
                return false;
            }
        } watch(&menuEditorClosed);
        world.menuEditor->installEventFilter(&watch);
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_Q, QString(), Qt::ControlModifier);
        world.menuEditor->removeEventFilter(&watch);
        EXPECT_TRUE(menuEditorClosed) << name;
        EXPECT_FALSE(world.menuEditor->isVisible()) << name;
    }
}

// F1 opens the installed guide, or shows the About window where there is none.
TEST(F1, OpensTheGuideOrTheAboutWindow)
{
    World world;
    QWidget& window = ShowActive(world, kEnglish, "Form3");
    world.userGuide.clear();
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_F1, QString(), Qt::NoModifier);
    EXPECT_TRUE(world.about->isVisible());
    EXPECT_TRUE(world.toolkit.openedUrls.empty());

    world.folder.Write("using.md", "# Using Varnadel\n");
    world.userGuide = QString::fromStdString(world.File("using.md"));
    ShowOrRaise(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_F1, QString(), Qt::NoModifier);
    EXPECT_EQ(world.toolkit.openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(world.userGuide)});
    world.toolkit.openUrlSucceeds = false;
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_F1, QString(), Qt::NoModifier);
    ASSERT_EQ(world.toolkit.TextsOf(ScriptedToolkit::Kind::Error).size(), 1u);
    EXPECT_TRUE(world.toolkit.TextsOf(ScriptedToolkit::Kind::Error)[0].contains(world.userGuide));
}

// The guide is found from the program's folder only where it is installed.
TEST(F1, FindsTheInstalledGuideFromTheProgramsFolder)
{
    TempFolder folder;
    const QString base = QDir::cleanPath(QString::fromStdString(folder.Path().string()));
    const QString program = base + QStringLiteral("/libexec/varnadel");
    std::filesystem::create_directories(program.toStdString());
    EXPECT_EQ(InstalledUserGuide(program), "");
    const QString guide = QDir::cleanPath(program + QStringLiteral("/" VARNADEL_GUIDE_FROM_PROGRAM));
    ASSERT_TRUE(guide.startsWith(base + QLatin1Char('/'))) << guide.toStdString();
    std::filesystem::create_directories(std::filesystem::path(guide.toStdString()).parent_path());
    std::ofstream(guide.toStdString()) << "# Using Varnadel\n";
    EXPECT_EQ(InstalledUserGuide(program), guide);
}

// Two buttons with one letter, as Windows has it: the letter moves the focus
// between them and presses neither; Space then presses the one it is on.
TEST(SharedLetter, MovesTheFocusBetweenTheDiscWindowsBrowseButtons)
{
    World world;
    QWidget& window = ShowActive(world, kEnglish, "DiscWindow");
    auto& player = Named<QAbstractButton>(window, "BrowsePlayer");
    auto& icon = Named<QAbstractButton>(window, "BrowseIcon");
    QSignalSpy playerClicks(&player, &QAbstractButton::clicked);
    QSignalSpy iconClicks(&icon, &QAbstractButton::clicked);
    std::vector<QWidget*> focused;
    for (int press = 0; press < 2; ++press) {
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_B, QStringLiteral("b"), Qt::AltModifier);
        focused.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(focused, (std::vector<QWidget*>{&player, &icon}));
    EXPECT_EQ(playerClicks.count() + iconClicks.count(), 0);
    world.toolkit.fileAnswers = {std::nullopt};
    QTest::keyClick(&icon, Qt::Key_Space);
    EXPECT_EQ(iconClicks.count(), 1);
}

// The player's own buttons show their letter underlined and take none.
TEST(InertButtons, ShowTheirLetterButTakeNoShortcut)
{
    World world;
    world.menuEditor->RedaktorClick();
    world.menuEditor->ColourClick();
    for (QToolButton* button : {world.menuEditor->Back, world.menuEditor->SpeedButton2, world.colourEditor->Browse,
                                world.colourEditor->Exit, world.sectionEditor->SpeedButton1,
                                world.sectionEditor->SpeedButton2}) {
        EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString();
        EXPECT_TRUE(button->shortcut().isEmpty()) << button->text().toStdString();
    }
}

// As a Windows button does: after a click Enter presses that button, not the
// window's default one.
TEST(ClickedButtons, TakeTheFocusThoughNoTabStop)
{
    World world;
    TForm1& form = *world.menuEditor;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (QPushButton* button : {form.New, form.Load, form.Save, form.Redaktor}) {
        world.model.MenuSaved = false;  // the Section editor asks, is told No, and stays hidden
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(button->hasFocus()) << button->text().toStdString();
        EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus) << button->text().toStdString();
    }
    QSignalSpy saves(form.Save, &QAbstractButton::clicked);
    QTest::mouseClick(form.Save, Qt::LeftButton);
    QTest::keyClick(form.Save, Qt::Key_Return);
    EXPECT_EQ(saves.count(), 2);
    EXPECT_FALSE(world.colourEditor->isVisible());
}

TEST(Escape, ClosesTheColourEditorTheAboutWindowAndTheDiscWindow)
{
    World world;
    world.menuEditor->show();
    for (QWidget* window : {&world.WindowNamed("Form2"), &world.WindowNamed("Form4"), &world.WindowNamed("DiscWindow")}) {
        ShowOrRaise(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    EXPECT_TRUE(world.menuEditor->isVisible());
}

}  // namespace
