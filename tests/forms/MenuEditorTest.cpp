#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Keyboard.h"
#include "PlacedAsTable.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

class MenuEditor : public ::testing::Test {
protected:
    TForm1& form() { return *world.menuEditor; }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void MoveOver(QWidget* widget, QPoint at = {2, 2}) { QTest::mouseMove(widget, at); }
    void MakeProjectFolder() { std::filesystem::create_directories(world.folder.Path() / "Project/Autorun"); }

    World world;
};

TEST_F(MenuEditor, StartsCaptionedFromTheShippedEnglishFile)
{
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [Menu Editor]");
    EXPECT_EQ(form().SB[0]->text(), "Menu item 1");
    EXPECT_EQ(form().SB[9]->text(), "Menu item 10");
    EXPECT_EQ(form().Label2->text(), "Description:");
    EXPECT_EQ(form().Redaktor->text(), "Section Editor");
    EXPECT_EQ(form().Back->text(), "&Exit");
    EXPECT_EQ(form().BitBtn1->toolTip(), "Choose language");
    EXPECT_EQ(form().TryMenu->toolTip(), "Try the menu (F5)");
    EXPECT_EQ(form().StaticText2->text(), "Varnadel 1.6" + QString(23, ' '));
    EXPECT_EQ(form().size(), QSize(564, 347));  // wider by the preview's button and the disc button
    EXPECT_EQ(form().MakeDisc->toolTip(), "Make the disc");
    EXPECT_EQ(world.model.Item(1).caption, "Menu item 1");
}

// Start-up makes the Menu editor alone; each other window, with its keys, when it is first opened.
TEST_F(MenuEditor, MakesTheOtherWindowsWhenTheyAreFirstOpened)
{
    EXPECT_FALSE(world.colourEditor.Made());
    EXPECT_FALSE(world.sectionEditor.Made());
    EXPECT_FALSE(world.about.Made());
    EXPECT_FALSE(world.menuPreview.Made());
    EXPECT_FALSE(world.disc.Made());

    Click(form().Colour);
    EXPECT_TRUE(world.colourEditor->isVisible());
    Click(form().BitBtn4);
    EXPECT_TRUE(world.about->isVisible());
    Click(form().Redaktor);
    ASSERT_TRUE(world.sectionEditor->isVisible());
    ShowActive(*world.sectionEditor);
    QTest::keyClick(world.sectionEditor.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(world.sectionEditor->isVisible());
    EXPECT_TRUE(form().isVisible());
}

TEST(MenuEditorWithoutLanguages, StartsWithEmptyCaptionsAndCreatesNoFile)
{
    World world(false);
    EXPECT_EQ(world.menuEditor->windowTitle(), "Varnadel 1.6 []");
    EXPECT_EQ(world.menuEditor->SB[0]->text(), " 1");
    EXPECT_EQ(world.menuEditor->Label2->text(), ":");
    EXPECT_TRUE(std::filesystem::is_empty(world.folder.Path()));
}

TEST_F(MenuEditor, ControlsSitAtTheirPlaces)
{
    ExpectPlacedAsTable(form(), TForm1::PlaceTable());
}

TEST_F(MenuEditor, FocusStartsInTheCaptionFieldAndTabGoesTheWindowsRound)
{
    ShowActive(form());
    EXPECT_EQ(TabRound(8), (std::vector<QWidget*>{form().Edit1, form().Edit2, form().Button1, form().BitBtn4,
                                                   form().Colour, form().BitBtn1, form().TryMenu, form().MakeDisc,
                                                   form().Edit1}));
}

// Enter after the Tab key has moved the focus on from the caption field:
// a focused button takes it, the fields pass it to Button1.
struct EnterCase {
    const char* name;
    int tabs;
    const char* opens;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class MenuEditorEnter : public MenuEditor, public ::testing::WithParamInterface<EnterCase> {
protected:
    std::vector<std::string> Opened()
    {
        std::vector<std::string> opened;
        if (world.colourEditor->isVisible())
            opened.push_back("Colour editor");
        if (world.about->isVisible())
            opened.push_back("About");
        if (!world.toolkit.fileDialogsRun.empty())
            opened.push_back("language dialog");
        if (world.menuPreview->isVisible())
            opened.push_back("preview");
        if (world.disc.Made() && world.disc->isVisible())
            opened.push_back("disc window");
        return opened;
    }
};

TEST_P(MenuEditorEnter, GoesToTheFocusedButton)
{
    ShowActive(form());
    for (int tab = 0; tab < GetParam().tabs; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Opened(), std::vector<std::string>{GetParam().opens});
}

INSTANTIATE_TEST_SUITE_P(Table, MenuEditorEnter,
                         ::testing::Values(EnterCase{"InTheDescriptionField", 1, "Colour editor"},
                                           EnterCase{"OnButton1", 2, "Colour editor"},
                                           EnterCase{"OnBitBtn4", 3, "About"},
                                           EnterCase{"OnColour", 4, "Colour editor"},
                                           EnterCase{"OnBitBtn1", 5, "language dialog"},
                                           EnterCase{"OnTryMenu", 6, "preview"},
                                           EnterCase{"OnMakeDisc", 7, "disc window"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuEditor, ClickingAButtonChoosesItsItemAndTypingStoresAtOnce)
{
    world.model.Item(4).description = "Four";
    Click(form().SB[2]);
    EXPECT_EQ(world.model.SelectedItem, 3);
    EXPECT_FALSE(world.model.MenuSaved);
    EXPECT_EQ(form().Edit1->text(), "Menu item 3");

    form().Edit1->clear();
    QTest::keyClicks(form().Edit1, "Games");
    QTest::keyClicks(form().Edit2, "Play them");
    EXPECT_EQ(world.model.Item(3).caption, "Games");
    EXPECT_EQ(world.model.Item(3).description, "Play them");
    EXPECT_EQ(form().SB[2]->text(), "Games");

    // Filling the fields for item 4 must not store item 3's texts into it.
    Click(form().SB[3]);
    EXPECT_EQ(world.model.Item(4).caption, "Menu item 4");
    EXPECT_EQ(world.model.Item(4).description, "Four");
    EXPECT_EQ(world.model.Item(3).caption, "Games");
}

TEST_F(MenuEditor, TypingWithNothingChosenStoresNothing)
{
    QTest::keyClicks(form().Edit1, "lost");
    EXPECT_EQ(world.model.Item(1).caption, "Menu item 1");
}

TEST_F(MenuEditor, FieldNeverHoldsMoreThanTheLimit)
{
    Click(form().SB[0]);
    form().Edit1->setText(QString(300, 'x'));
    EXPECT_EQ(world.model.Item(1).caption, std::string(255, 'x'));
    EXPECT_EQ(form().Edit1->text(), QString(255, 'x'));
}

// A field shows what is stored: a character the code page lacks turns into the
// "?" it is stored as, typed or pasted, and the cursor stays where it was.
TEST_F(MenuEditor, FieldShowsACharacterTheCodePageLacksAsItsQuestionMark)
{
    Click(form().SB[0]);
    form().Edit1->clear();
    // Typed as a keyboard layout gives it: QTest types ASCII only.
    for (const QString& key : {QStringLiteral("Ж"), QStringLiteral("a")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(form().Edit1, &press);
    }
    EXPECT_EQ(form().Edit1->text(), "?a");
    EXPECT_EQ(form().Edit1->cursorPosition(), 2);
    form().Edit1->setCursorPosition(1);
    form().Edit1->insert(QStringLiteral("中😀"));  // as a paste puts it in
    EXPECT_EQ(form().Edit1->text(), "???a");
    EXPECT_EQ(form().Edit1->cursorPosition(), 3);
    EXPECT_EQ(world.model.Item(1).caption, "???a");
    EXPECT_EQ(form().SB[0]->text(), "???a");
}

TEST_F(MenuEditor, PastedLineBreaksBecomeBlanksSoTheProjectFileKeepsItsLines)
{
    MakeProjectFolder();
    Click(form().SB[0]);
    form().Edit1->setCursorPosition(4);
    QApplication::clipboard()->setText("\r\nA\nB\x1A");
    form().Edit1->paste();
    EXPECT_EQ(world.model.Item(1).caption, "Menu A B  item 1");
    EXPECT_EQ(form().Edit1->text(), "Menu A B  item 1");
    EXPECT_EQ(form().Edit1->cursorPosition(), 9);

    Click(form().Save);
    const std::string saved = world.folder.Read("Project/Autorun/Autorun.auf");
    EXPECT_TRUE(saved.starts_with("Menu A B  item 1\r\nMenu item 2\r\n"));
    std::size_t lines = 0;
    for (std::size_t lf = saved.find('\n'); lf != std::string::npos; lf = saved.find('\n', lf + 1))
        ++lines;
    EXPECT_EQ(lines, 320u);
}

TEST_F(MenuEditor, PointerShowsDescriptionsWhereThePlayerWould)
{
    world.model.Item(7).description = "Seven";
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    MoveOver(form().SB[6]);
    EXPECT_EQ(form().ST1->text(), "Seven");
    MoveOver(form().Label1);  // a control without pointer handling leaves it alone
    EXPECT_EQ(form().ST1->text(), "Seven");
    MoveOver(&form(), {3, 200});  // the background
    EXPECT_EQ(form().ST1->text(), "Description");
    for (QWidget* reacting : std::initializer_list<QWidget*>{form().Shape1, form().ST1, form().StaticText2}) {
        MoveOver(form().SB[6]);
        MoveOver(reacting);
        EXPECT_EQ(form().ST1->text(), "Description");
    }
}

TEST_F(MenuEditor, SaveWritesBothFilesAndReportsWithLine12)
{
    MakeProjectFolder();
    Click(form().SB[0]);
    Click(form().Save);
    EXPECT_TRUE(world.model.MenuSaved);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project has been saved."});
    EXPECT_TRUE(world.folder.Read("Project/Autorun/Autorun.auf").starts_with("Menu item 1\r\nMenu item 2\r\n"));
    EXPECT_EQ(world.folder.Read("Project/Autorun/Settings.auf"), "Menu item\r\n&Exit\r\n&Browse CD\r\n&Back\r\nEntry\r\n");
}

TEST_F(MenuEditor, SaveWithoutProjectFolderIsReportedAsAFailure)
{
    Click(form().SB[0]);
    Click(form().Save);
    EXPECT_FALSE(world.model.MenuSaved);
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Message).empty());
    // The box names the missing folder and the one command that creates it.
    const QString folder = QString::fromStdString(world.File("Project/Autorun"));
    const QString file = QString::fromStdString(world.File("Project/Autorun/Autorun.auf"));
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Error),
              std::vector<QString>{"The file \"" + file + "\" could not be written: the folder \"" + folder
                                   + "\" does not exist. The Colour editor's Save creates it."});
    EXPECT_FALSE(world.folder.Exists("Project"));

    // Once it exists, a failure names the system's reason as before.
    world.windows.colourEditor->SaveClick();
    world.folder.Write("Project/Autorun/Autorun.auf/blocked", "");
    Click(form().Save);
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[1].startsWith("The file \"" + file + "\" could not be written: "));
    EXPECT_FALSE(errors[1].contains("Colour editor"));
}

TEST_F(MenuEditor, LoadOfAMissingFileSaysLine16AndDropsTheSelection)
{
    Click(form().SB[1]);
    Click(form().Load);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project file cannot be opened."});
    EXPECT_EQ(world.model.SelectedItem, 0);
    EXPECT_FALSE(world.model.MenuSaved);
    QTest::keyClicks(form().Edit1, "x");
    EXPECT_EQ(world.model.Item(2).caption, "Menu item 2");
}

TEST_F(MenuEditor, LoadFillsTheButtonsAndEmptiesTheFields)
{
    std::string file;
    for (int line = 1; line <= 20; ++line)
        file += "v" + std::to_string(line) + "\r\n";
    world.folder.Write("Project/Autorun/Autorun.auf", file);
    Click(form().SB[1]);
    Click(form().Load);
    EXPECT_EQ(form().SB[9]->text(), "v10");
    EXPECT_EQ(world.model.Item(1).description, "v11");
    EXPECT_EQ(form().Edit1->text(), "");
    EXPECT_EQ(world.model.SelectedItem, 0);
    EXPECT_TRUE(world.model.MenuSaved);
    EXPECT_EQ(world.model.Item(2).caption, "v2");  // emptying the fields stored nothing
}

TEST_F(MenuEditor, NewResetsTheMenuButKeepsTheFieldsAndSelection)
{
    Click(form().SB[2]);
    QTest::keyClicks(form().Edit2, "Old");
    Click(form().New);
    EXPECT_EQ(world.model.Item(3).description, "");
    EXPECT_EQ(form().Edit2->text(), "Old");
    EXPECT_TRUE(world.model.MenuSaved);
    QTest::keyClicks(form().Edit1, "!");
    EXPECT_EQ(world.model.Item(3).caption, "Menu item 3!");
}

TEST_F(MenuEditor, EnterInAFieldAndColourShowTheColourEditor)
{
    form().show();
    QTest::keyClick(form().Edit1, Qt::Key_Return);
    EXPECT_TRUE(world.colourEditor->isVisible());
    world.colourEditor->hide();
    Click(form().Colour);
    EXPECT_TRUE(world.colourEditor->isVisible());
    Click(form().BitBtn4);
    EXPECT_TRUE(world.about->isVisible());
}

TEST_F(MenuEditor, SectionEditorAsksWhileUnsavedAndNoStays)
{
    form().show();
    Click(form().SB[0]);
    Click(form().Redaktor);
    ASSERT_EQ(world.toolkit.shown.size(), 1u);
    EXPECT_EQ(world.toolkit.shown[0].text, "The project has not been saved. Save it now?");
    EXPECT_EQ(world.toolkit.shown[0].title, "&Save");
    EXPECT_FALSE(world.sectionEditor->isVisible());
    EXPECT_TRUE(form().isVisible());
}

TEST_F(MenuEditor, SectionEditorYesSavesThenReplacesTheMenuEditor)
{
    MakeProjectFolder();
    form().show();
    Click(form().SB[0]);
    world.toolkit.yesNoAnswers = {true};
    Click(form().Redaktor);
    EXPECT_TRUE(world.model.MenuSaved);
    EXPECT_TRUE(world.folder.Exists("Project/Autorun/Autorun.auf"));
    EXPECT_TRUE(world.sectionEditor->isVisible());
    EXPECT_FALSE(form().isVisible());
}

// A failed save is no dead end: the error box, then the Section editor, with
// the edits in memory and unsaved, so that the next opening asks again.
TEST_F(MenuEditor, SectionEditorOpensAfterAFailedSaveAndTheNextOpeningAsksAgain)
{
    MakeProjectFolder();
    // Only the project's Settings.auf fails.
    std::filesystem::create_directory(world.folder.Path() / "Project/Autorun/Settings.auf");
    form().show();
    Click(form().SB[0]);
    QTest::keyClicks(form().Edit1, "!");
    world.toolkit.yesNoAnswers = {true};
    Click(form().Redaktor);
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("Settings.auf")) << errors[0].toStdString();
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Message).empty());
    EXPECT_TRUE(world.sectionEditor->isVisible());
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(world.model.MenuSaved);
    EXPECT_EQ(world.model.Item(1).caption, "Menu item 1!");

    Click(world.sectionEditor->Back);  // nothing picked there: it asks nothing
    ASSERT_TRUE(form().isVisible());
    std::filesystem::remove(world.folder.Path() / "Project/Autorun/Settings.auf");
    world.toolkit.shown.clear();
    world.toolkit.yesNoAnswers = {true};
    Click(form().Redaktor);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question).size(), 1u);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project has been saved."});
    EXPECT_TRUE(world.model.MenuSaved);
    EXPECT_TRUE(world.folder.Read("Project/Autorun/Autorun.auf").starts_with("Menu item 1!\r\n"));
    EXPECT_EQ(world.folder.Read("Project/Autorun/Settings.auf"), "Menu item\r\n&Exit\r\n&Browse CD\r\n&Back\r\nEntry\r\n");
}

// The working folder removed while the program runs: New keeps the BaseDirectory
// it had, so a Save still names a file there, never one at the root.
TEST_F(MenuEditor, NewInAFolderThatWasRemovedKeepsTheBaseDirectory)
{
    std::filesystem::create_directory(world.folder.Path() / "work");
    std::filesystem::current_path(world.folder.Path() / "work");
    Click(form().New);
    const std::string work = world.File("work");
    ASSERT_EQ(world.baseDirectory, work);
    std::error_code removed;
    std::filesystem::remove(world.folder.Path() / "work", removed);
    if (removed)
        GTEST_SKIP() << "the system here does not let the current directory be removed";

    Click(form().New);
    EXPECT_EQ(world.baseDirectory, work);
    EXPECT_EQ(form().SB[0]->text(), "Menu item 1");
    Click(form().Colour);
    Click(world.colourEditor->Save);
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(work + "/Project/Autorun/Colour.auf")))
        << errors[0].toStdString();
}

TEST(MenuEditorStart, InAFolderThatWasRemovedSaysSoAndGoesNoFurther)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "gone");
    std::filesystem::current_path(folder.Path() / "gone");
    std::error_code removed;
    std::filesystem::remove(folder.Path() / "gone", removed);
    if (removed)
        GTEST_SKIP() << "the system here does not let the current directory be removed";
    ScriptedToolkit toolkit;
    // The program entry shows the error box and ends with exit code 1.
    try {
        Program program(toolkit, AnsiCodePage("windows-1252"));
        ADD_FAILURE() << "the program started with no folder to work in";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be found"), std::string::npos) << error.what();
    }
}

// Windows: a folder whose name the ANSI code page cannot write. The narrow name
// would be a look-alike ("L\u00f3dz" for "\u0141\u00f3d\u017a"), another
// folder, where a Save would land; the start says so and writes nothing anywhere.
struct UnwritableFolderCase {
    const char* name;
    const char8_t* folder;     // the start is in its subfolder v
    const char8_t* lookAlike;  // made beforehand with a project folder, empty for none
};

void PrintTo(const UnwritableFolderCase& c, std::ostream* out) { *out << c.name; }

class MenuEditorStartIn : public ::testing::TestWithParam<UnwritableFolderCase> {};

TEST_P(MenuEditorStartIn, AFolderTheCodePageCannotWriteSaysSoAndWritesNothing)
{
#ifndef _WIN32
    GTEST_SKIP() << "file names are bytes here, whatever they are";
#else
    if (GetACP() != 1252)
        GTEST_SKIP() << "the names are chosen for code page 1252";
    TempFolder folder;
    const std::filesystem::path start = folder.Path() / GetParam().folder / "v";
    std::filesystem::create_directories(start);
    if (*GetParam().lookAlike)
        std::filesystem::create_directories(folder.Path() / GetParam().lookAlike / "v" / "Project" / "Autorun");
    std::filesystem::current_path(start);
    ScriptedToolkit toolkit;
    try {
        Program program(toolkit, AnsiCodePage("windows-1252"));
        ADD_FAILURE() << "the program started where it cannot name its files";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        const std::u8string named = start.u8string();
        EXPECT_NE(text.find(std::string(named.begin(), named.end())), std::string::npos) << text;
        EXPECT_NE(text.find("(windows-1252) cannot write"), std::string::npos) << text;
        EXPECT_NE(text.find("Move Varnadel to a folder whose name that code page can write"), std::string::npos) << text;
    }
    EXPECT_TRUE(toolkit.shown.empty());
    std::filesystem::current_path(folder.Path());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        const std::u8string written = entry.path().u8string();
        EXPECT_TRUE(entry.is_directory()) << "written: " << std::string(written.begin(), written.end());
    }
    EXPECT_TRUE(std::filesystem::is_empty(start));
    if (*GetParam().lookAlike)
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / GetParam().lookAlike / "v" / "Project" / "Autorun"));
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MenuEditorStartIn,
    ::testing::Values(UnwritableFolderCase{"PolishAndCyrillic", u8"\u0141\u00f3d\u017a-\u0416", u8""},
                      UnwritableFolderCase{"BesideItsLookAlike", u8"\u0141\u00f3d\u017a", u8"L\u00f3dz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuEditor, SectionEditorOpensWithoutQuestionWhenSaved)
{
    form().show();
    Click(form().Redaktor);
    EXPECT_TRUE(world.toolkit.shown.empty());
    EXPECT_TRUE(world.sectionEditor->isVisible());
}

}  // namespace

namespace {

// The typical use, up to the Section editor appearing.
TEST_F(MenuEditor, TypicalUseSavesByteExactFilesAndOpensTheSectionEditor)
{
    MakeProjectFolder();
    form().show();
    Click(form().SB[2]);
    form().Edit1->selectAll();
    QTest::keyClicks(form().Edit1, "Games");
    QTest::keyClicks(form().Edit2, " Play ");
    world.toolkit.yesNoAnswers = {true};
    Click(form().Redaktor);

    std::string expected;
    for (int n = 1; n <= 10; ++n)
        expected += (n == 3 ? std::string("Games") : "Menu item " + std::to_string(n)) + "\r\n";
    expected += "\r\n\r\n Play \r\n";
    for (int line = 14; line <= 320; ++line)
        expected += "\r\n";
    EXPECT_EQ(world.folder.Read("Project/Autorun/Autorun.auf"), expected);
    EXPECT_EQ(world.folder.Read("Project/Autorun/Settings.auf"),
              "Menu item\r\n&Exit\r\n&Browse CD\r\n&Back\r\nEntry\r\n");
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project has been saved."});
    EXPECT_TRUE(world.sectionEditor->isVisible());
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MenuEditor, LoadThenSaveKeepsEveryByteOfTheMenuAndTheSectionsInMemory)
{
    MakeProjectFolder();
    std::string file = "a\rb\r\n";  // a CR inside a value is text
    for (int line = 2; line <= 20; ++line)
        file += " v" + std::to_string(line) + " \n";
    file += "not read by this Load\r\n";
    world.folder.Write("Project/Autorun/Autorun.auf", file);
    world.model.SectionOf(1).Entry(1).path = std::string(511, 'p');
    Click(form().Load);
    Click(form().Save);
    const std::string saved = world.folder.Read("Project/Autorun/Autorun.auf");
    EXPECT_TRUE(saved.starts_with("a\rb\r\n v2 \r\n"));
    EXPECT_NE(saved.find(" v20 \r\n\r\n"), std::string::npos);
    EXPECT_NE(saved.find(std::string(511, 'p') + "\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("not read"), std::string::npos);
}

}  // namespace
