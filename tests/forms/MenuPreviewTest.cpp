#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <set>

#include "FileNameText.h"
#include "Keyboard.h"
#include "LanguageFile.h"
#include "Named.h"
#include "PaintedColour.h"
#include "PlacedAsTable.h"
#include "Platform.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

// Every file and folder below the base folder.
std::set<std::filesystem::path> FilesBelow(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.insert(entry.path());
    return files;
}

// A world whose menu items 2 ("Programmes") and 5 ("Games") are in use; the
// others keep their default captions.
class Preview : public ::testing::Test {
protected:
    Preview()
    {
        world.model.Item(2) = {"Programmes", "Office and tools"};
        world.model.Item(5) = {"Games", "Something to play"};
        world.model.Item(7).description = "Not in use";
        world.model.SectionOf(2).Entry(1) = {"Office", "Word processor", "\\Office\\setup.exe"};
        world.model.SectionOf(2).Entry(4) = {"Tools", "Small helpers", "\\Tools\\Run.exe"};
    }

    MenuPreview& preview() { return *world.menuPreview; }
    TForm1& menu() { return *world.menuEditor; }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void MoveOver(QWidget* widget, QPoint at = {2, 2}) { QTest::mouseMove(widget, at); }

    void Open()
    {
        Click(menu().TryMenu);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview()));
    }

    World world;
};

TEST_F(Preview, TheButtonOpensTheMainMenuAsThePlayerShowsIt)
{
    ASSERT_FALSE(world.menuPreview.Made()) << "made when first opened, not at start";
    Open();
    EXPECT_EQ(preview().windowTitle(), "Varnadel 1.6 [Try the menu]");
    EXPECT_EQ(preview().size(), QSize(513, 285));  // the player's window
    EXPECT_EQ(preview().ShownSection(), 0);
    EXPECT_TRUE(preview().Menu.page->isVisible());
    EXPECT_FALSE(preview().Section.page->isVisible());
    EXPECT_EQ(preview().Menu.buttons[0]->text(), "Menu item 1");
    EXPECT_EQ(preview().Menu.buttons[1]->text(), "Programmes");
    EXPECT_EQ(preview().Menu.buttons[9]->text(), "Menu item 10");
    EXPECT_EQ(preview().Menu.description->text(), "Description");
    EXPECT_EQ(preview().Menu.strip->text(), "Varnadel 1.6" + QString(23, ' '));
    EXPECT_EQ(preview().Menu.browse->text(), "&Browse CD");
    EXPECT_EQ(preview().Menu.exit->text(), "&Exit");
    EXPECT_EQ(menu().TryMenu->accessibleName(), "Try the menu");
    EXPECT_TRUE(world.toolkit.shown.empty());
}

TEST_F(Preview, F5InTheMenuEditorOpensItAndReadsMemoryEachTime)
{
    ASSERT_FALSE(world.menuPreview.Made());
    ShowActive(menu());
    QTest::keyClick(menu().Edit1, Qt::Key_F5);
    ASSERT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().Menu.buttons[1]->text(), "Programmes");

    Click(menu().SB[1]);
    menu().Edit1->setText("Software");
    EXPECT_EQ(preview().Menu.buttons[1]->text(), "Programmes") << "read when it opens";
    ShowActive(menu());
    QTest::keyClick(menu().Edit1, Qt::Key_F5);
    EXPECT_EQ(preview().Menu.buttons[1]->text(), "Software");
}

TEST_F(Preview, PointerOverAMenuButtonShowsItsDescription)
{
    Open();
    MoveOver(preview().Menu.buttons[4]);
    EXPECT_EQ(preview().Menu.description->text(), "Something to play");
    MoveOver(preview().Menu.frame, {240, 3});  // between the columns: no pointer handling
    EXPECT_EQ(preview().Menu.description->text(), "Something to play");
    MoveOver(preview().Menu.background, {3, 178});
    EXPECT_EQ(preview().Menu.description->text(), "Description");
    for (QWidget* reacting : std::initializer_list<QWidget*>{preview().Menu.description, preview().Menu.strip}) {
        MoveOver(preview().Menu.buttons[6]);
        EXPECT_EQ(preview().Menu.description->text(), "Not in use");
        MoveOver(reacting);
        EXPECT_EQ(preview().Menu.description->text(), "Description");
    }
}

TEST_F(Preview, AnItemInUseOpensItsSectionAndBackReturns)
{
    Open();
    Click(preview().Menu.buttons[1]);
    EXPECT_EQ(preview().ShownSection(), 2);
    EXPECT_FALSE(preview().Menu.page->isVisible());
    EXPECT_TRUE(preview().Section.page->isVisible());
    EXPECT_EQ(preview().Section.buttons[0]->text(), "Office");
    EXPECT_EQ(preview().Section.buttons[3]->text(), "Tools");
    EXPECT_EQ(preview().Section.buttons[1]->text(), "") << "a name the project lacks, as the player shows it";
    EXPECT_EQ(preview().Section.description->text(), "Description");
    EXPECT_EQ(preview().Section.strip->text(), "Path");
    EXPECT_EQ(preview().Section.browse->text(), "&Browse CD");
    EXPECT_EQ(preview().Section.exit->text(), "&Back");

    MoveOver(preview().Section.buttons[3]);
    EXPECT_EQ(preview().Section.description->text(), "Small helpers");
    EXPECT_EQ(preview().Section.strip->text(), "\\Tools\\Run.exe");
    MoveOver(preview().Section.background, {3, 178});  // the boxes keep the last entry's texts
    EXPECT_EQ(preview().Section.description->text(), "Small helpers");
    MoveOver(preview().Section.buttons[0]);
    EXPECT_EQ(preview().Section.strip->text(), "\\Office\\setup.exe");

    Click(preview().Section.exit);
    EXPECT_EQ(preview().ShownSection(), 0);
    EXPECT_TRUE(preview().Menu.page->isVisible());
    EXPECT_FALSE(preview().Section.page->isVisible());
    EXPECT_TRUE(preview().isVisible());

    Click(preview().Menu.buttons[4]);  // another section, with its own entries
    EXPECT_EQ(preview().ShownSection(), 5);
    EXPECT_EQ(preview().Section.buttons[0]->text(), "");
    EXPECT_EQ(preview().Section.strip->text(), "Path");
}

TEST_F(Preview, ASectionOpenedAgainKeepsNothingOfTheLastEntry)
{
    Open();
    for (int again = 0; again < 2; ++again) {
        Click(preview().Menu.buttons[again == 0 ? 1 : 4]);
        MoveOver(preview().Section.buttons[3]);
        Click(preview().Section.exit);
        Click(preview().Menu.buttons[1]);
        EXPECT_EQ(preview().Section.description->text(), "Description");
        EXPECT_EQ(preview().Section.strip->text(), "Path");
        Click(preview().Section.exit);
    }
}

TEST_F(Preview, AnItemNotInUseDoesNothing)
{
    Open();
    Click(preview().Menu.buttons[6]);
    EXPECT_EQ(preview().ShownSection(), 0);
    EXPECT_TRUE(preview().Menu.page->isVisible());
    EXPECT_TRUE(world.toolkit.shown.empty());
}

TEST_F(Preview, ExitAndEscapeCloseIt)
{
    Open();
    Click(preview().Menu.exit);
    EXPECT_FALSE(preview().isVisible());

    // As in the player, Escape on a section goes back to the main menu, and there closes.
    ShowActive(menu());
    Click(menu().TryMenu);
    ShowActive(preview());
    Click(preview().Menu.buttons[1]);
    QTest::keyClick(&preview(), Qt::Key_Escape);
    EXPECT_EQ(preview().ShownSection(), 0);
    EXPECT_TRUE(preview().isVisible());
    QTest::keyClick(&preview(), Qt::Key_Escape);
    EXPECT_FALSE(preview().isVisible());
    Click(menu().TryMenu);
    EXPECT_EQ(preview().ShownSection(), 0) << "it opens again on the main menu";
}

// The player's keys: Tab and the arrows go round the screen's buttons, Enter
// and Space press the one with the focus, which shows its description.
TEST_F(Preview, TheKeyboardGoesRoundTheButtonsAndPressesThem)
{
    ShowActive(menu());
    Click(menu().TryMenu);
    ShowActive(preview());
    const MenuPreview::Screen& main = preview().Menu;
    std::vector<QWidget*> round(main.buttons.begin(), main.buttons.end());
    round.insert(round.end(), {main.browse, main.exit, main.buttons[0]});
    EXPECT_EQ(TabRound(12), round);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), main.buttons[1]);
    EXPECT_EQ(main.description->text(), "Office and tools");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), main.buttons[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), main.exit);

    QTest::keyClick(main.exit, Qt::Key_Tab);
    QTest::keyClick(main.buttons[0], Qt::Key_Down);
    QTest::keyClick(main.buttons[1], Qt::Key_Return);
    EXPECT_EQ(preview().ShownSection(), 2);
    EXPECT_EQ(QApplication::focusWidget(), preview().Section.buttons[0]);
    QTest::keyClick(preview().Section.buttons[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), preview().Section.exit);
    QTest::keyClick(preview().Section.exit, Qt::Key_Space);
    EXPECT_EQ(preview().ShownSection(), 0);
    EXPECT_EQ(QApplication::focusWidget(), main.buttons[1]) << "back on the item whose section it was";
    EXPECT_TRUE(world.toolkit.shown.empty());
}

TEST_F(Preview, ChangesNothingInMemoryOrOnDisk)
{
    world.folder.Write("Project/Tools/Run.exe", "MZ");
    const ProjectModel before = world.model;
    const ColourScheme colours = world.colours;
    const auto files = FilesBelow(world.folder.Path());
    Open();
    MoveOver(preview().Menu.buttons[1]);
    Click(preview().Menu.buttons[1]);
    MoveOver(preview().Section.buttons[1]);
    Click(preview().Section.buttons[1]);  // unnamed and without a path
    Click(preview().Section.buttons[3]);
    Click(preview().Section.browse);
    Click(preview().Section.exit);
    Click(preview().Menu.exit);

    EXPECT_EQ(world.model.items, before.items);
    EXPECT_EQ(world.model.sections, before.sections);
    EXPECT_EQ(world.model.SelectedItem, before.SelectedItem);
    EXPECT_EQ(world.model.SelectedSection, before.SelectedSection);
    EXPECT_EQ(world.model.SelectedEntry, before.SelectedEntry);
    EXPECT_EQ(world.model.MenuSaved, before.MenuSaved);
    EXPECT_EQ(world.model.SectionsSaved, before.SectionsSaved);
    EXPECT_EQ(world.colours, colours);
    EXPECT_EQ(FilesBelow(world.folder.Path()), files);
}

TEST_F(Preview, BrowseCdShowsTheDiscFolderOnBothScreens)
{
    world.folder.Write("Project/Autorun/Autorun.auf", "");
    Open();
    Click(preview().Menu.browse);
    Click(preview().Menu.buttons[1]);
    Click(preview().Section.browse);
    const QString disc = QString::fromStdString(world.File("Project"));
    EXPECT_EQ(world.toolkit.shownFolders, (std::vector<QString>{disc, disc}));
    EXPECT_TRUE(world.toolkit.shown.empty());
}

TEST_F(Preview, BrowseCdWithoutADiscFolderSaysSo)
{
    Open();
    Click(preview().Menu.browse);
    EXPECT_TRUE(world.toolkit.shownFolders.empty());
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The disc folder \"" + QString::fromStdString(world.File("Project")) +
                             "\" does not exist yet: the Colour editor's Save creates it.");
}

TEST_F(Preview, AFileTheSystemCannotOpenIsReported)
{
    world.folder.Write("Project/Tools/Run.exe", "MZ");
    world.toolkit.startFileSucceeds = false;
    Open();
    Click(preview().Menu.buttons[1]);
    Click(preview().Section.buttons[3]);
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(world.File("Project/Tools/Run.exe")))) << errors[0].toStdString();
}

TEST_F(Preview, CaptionsComeFromTheLanguageInUse)
{
    ASSERT_TRUE(ReadLanguageFile(world.language, world.File("Languages/German.lng")));
    Open();
    EXPECT_EQ(preview().windowTitle(), QString::fromUtf8("Varnadel 1.6 [Men\u00fc testen]"));
    EXPECT_EQ(preview().Menu.exit->text(), "&Ende");
    world.model.SectionOf(2).Entry(1).path = "\\Fehlt.exe";
    Click(menu().TryMenu);
    Click(preview().Menu.buttons[1]);
    Click(preview().Section.buttons[0]);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message),
              std::vector<QString>{"Dieses Programm ist nicht auf der CD:\n\\Fehlt.exe"});
}

// Lines 31 and 32 are newer than many language files: such a file keeps the
// texts the table had, the built-in English ones at first start.
TEST(PreviewTexts, ComeFromTheTableWhereALanguageFileLacksThem)
{
    World world(false);
    EXPECT_EQ(world.menuEditor->TryMenu->toolTip(), "Try the menu (F5)");
    world.menuPreview->Open();
    EXPECT_EQ(world.menuPreview->windowTitle(), "Varnadel 1.6 [Try the menu]");

    std::filesystem::copy(VARNADEL_SHIPPED_LANGUAGES "/German.lng", world.folder.Path() / "German.lng");
    std::string older;
    for (int n = 1; n <= kFirstLanguageLines; ++n)
        older += "t" + std::to_string(n) + "\r\n";
    world.folder.Write("Older.lng", older);
    for (const char* file : {"German.lng", "Older.lng"}) {
        world.toolkit.fileAnswers = {QString::fromStdString(world.File(file))};
        world.menuEditor->BitBtn1Click();
    }
    EXPECT_EQ(world.menuEditor->Back->text(), "t10");
    EXPECT_EQ(world.menuEditor->TryMenu->toolTip(), QString::fromUtf8("Men\u00fc testen (F5)"));
    world.menuPreview->Open();
    EXPECT_EQ(world.menuPreview->windowTitle(), QString::fromUtf8("Varnadel 1.6 [Men\u00fc testen]"));
}

// The page's row of the window's table, then the rows of its screen's table with these names.
std::vector<Place> RowsOf(const char* page, Places screen, std::initializer_list<const char*> names)
{
    std::vector<Place> rows{PlaceOf(MenuPreview::PlaceTable(), page)};
    for (const char* name : names)
        rows.push_back(PlaceOf(screen, name));
    for (const char* name : kSBNames)
        rows.push_back(PlaceOf(screen, name));
    return rows;
}

TEST_F(Preview, WindowAndBothScreensSitAtTheirPlaces)
{
    const auto window = MenuPreview::PlaceTable();
    ExpectPlacedAsTable(preview(), {window.begin(), window.end()});
    ExpectPlacedAsTable(*preview().Menu.page,
                        RowsOf("MenuScreen", MenuPreview::MainScreenPlaceTable(),
                               {"Background", "Frame", "Description", "TitleStrip", "BrowseCd", "Exit"}));
    ExpectPlacedAsTable(*preview().Section.page,
                        RowsOf("SectionScreen", MenuPreview::SectionScreenPlaceTable(),
                               {"SectionList", "Background", "Frame", "Description", "PathBox", "BrowseCd", "Back"}));
}

// The main screen is the Menu editor's upper part, the section screen the
// Section editor's, each moved so that its outer frame lies 8 pixels in.
TEST_F(Preview, ScreensAreTheEditorsUpperParts)
{
    struct Screen {
        const QWidget& editor;
        const char* page;
        std::vector<std::pair<const char*, const char*>> parts;
    };
    const Screen screens[] = {
        {*world.menuEditor, "MenuScreen",
         {{"Background", "Shape1"}, {"Frame", "Shape3"}, {"Description", "ST1"}, {"TitleStrip", "StaticText2"},
          {"BrowseCd", "SpeedButton2"}, {"Exit", "Back"}}},
        {*world.sectionEditor, "SectionScreen",
         {{"SectionList", "ComboBox1"}, {"Background", "Shape1"}, {"Frame", "Shape3"}, {"Description", "ST1"},
          {"PathBox", "ST2"}, {"BrowseCd", "SpeedButton2"}, {"Back", "SpeedButton1"}}},
    };
    for (Screen screen : screens) {
        const QPoint offset = Named(screen.editor, "Shape1").pos() - Named(Named(preview(), screen.page), "Background").pos();
        for (const char* name : kSBNames)
            screen.parts.emplace_back(name, name);
        for (const auto& [part, editorPart] : screen.parts)
            EXPECT_EQ(Named(Named(preview(), screen.page), part).geometry(),
                      Named(screen.editor, editorPart).geometry().translated(-offset))
                << screen.page << " " << part;
    }
}

TEST_F(Preview, TheSectionListSwitchesSectionsAndF5OpensItFromTheSectionEditorToo)
{
    ShowActive(*world.sectionEditor);
    ASSERT_FALSE(world.menuPreview.Made());
    QTest::keyClick(world.sectionEditor.get(), Qt::Key_F5);
    ASSERT_TRUE(preview().isVisible());
    Click(preview().Menu.buttons[1]);
    QComboBox& list = *preview().SectionList;
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentText(), "Programmes");
    EXPECT_EQ(list.itemText(1), "Games");
    list.setCurrentIndex(1);
    preview().SectionListClick(1);
    EXPECT_EQ(preview().ShownSection(), 5);
    EXPECT_EQ(preview().Section.buttons[0]->text(), "");
    EXPECT_EQ(preview().SectionList->focusPolicy(), Qt::ClickFocus) << "the keyboard goes round the buttons only";
}

TEST_F(Preview, PictureButtonSitsAtTheEndOfTheBarAndNothingElseMoves)
{
    EXPECT_EQ(menu().TryMenu->geometry(), QRect(513, 0, 25, 25));
    EXPECT_EQ(menu().BitBtn4->geometry(), QRect(488, 0, 25, 25));
    EXPECT_EQ(menu().Shape1->geometry(), QRect(8, 32, 497, 249));
    EXPECT_EQ(menu().size(), QSize(564, 347));  // and the disc button after it
    EXPECT_FALSE(menu().TryMenu->icon().isNull());
}

// A scheme, and the six colours the player paints from it, in the scheme's order.
struct SchemeCase {
    const char* name;
    ColourScheme scheme;
    std::array<QColor, 6> painted;
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class PreviewColours : public Preview, public ::testing::WithParamInterface<SchemeCase> {
protected:
    // How far the pixel inside the rectangle that comes nearest to the colour
    // lies from it, by its channel farthest off. Text is smoothed into its
    // background, so only the core of its strokes has the colour itself.
    static int Nearest(const QImage& image, const QRect& inside, const QColor& colour)
    {
        int nearest = 255;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                nearest = std::min(nearest, std::max({std::abs(pixel.red() - colour.red()),
                                                      std::abs(pixel.green() - colour.green()),
                                                      std::abs(pixel.blue() - colour.blue())}));
            }
        return nearest;
    }
};

// Near enough for text: every other colour of a screen lies farther off.
constexpr int kSmoothed = 24;

// Inside the borders: a box's border is the player's black whatever its colours.
QRect Inner(const QWidget* part) { return part->geometry().adjusted(1, 1, -2, -2); }

TEST_P(PreviewColours, BothScreensArePaintedFromTheScheme)
{
    const SchemeCase& c = GetParam();
    world.colours = {"clMaroon", "clOlive", "clGreen", "clSilver", "clGray", "clFuchsia"};
    Open();
    Click(preview().Menu.exit);
    world.colours = c.scheme;  // read again when it opens again
    Open();
    Click(preview().Menu.buttons[1]);
    Click(preview().Section.exit);
    for (const MenuPreview::Screen* screen : {&preview().Menu, &preview().Section}) {
        if (screen == &preview().Section)
            Click(preview().Menu.buttons[1]);
        const QImage image = preview().grab().toImage();
        const char* which = screen == &preview().Menu ? "main menu" : "section";
        EXPECT_EQ(image.pixelColor(3, 178), c.painted[0]) << which;
        EXPECT_EQ(image.pixelColor(Inner(screen->description).bottomRight()), c.painted[1]) << which;
        EXPECT_EQ(image.pixelColor(Inner(screen->strip).bottomRight()), c.painted[2]) << which;
        EXPECT_LE(Nearest(image, Inner(screen->buttons[0]), c.painted[3]), kSmoothed) << which << ": button text";
        EXPECT_LE(Nearest(image, Inner(screen->browse), c.painted[3]), kSmoothed) << which << ": Browse CD text";
        EXPECT_LE(Nearest(image, Inner(screen->description), c.painted[4]), kSmoothed) << which << ": description";
        EXPECT_LE(Nearest(image, Inner(screen->strip), c.painted[5]), kSmoothed) << which << ": strip text";
    }
    EXPECT_EQ(world.colours, c.scheme);
}

const QColor kNavy(0, 0, 128);

INSTANTIATE_TEST_SUITE_P(
    Schemes, PreviewColours,
    ::testing::Values(
        SchemeCase{"Chosen",
                   {"clTeal", "clYellow", "clPurple", "clRed", "$00FF0000", "clLime"},
                   {QColor(0, 128, 128), QColor(255, 255, 0), QColor(128, 0, 128), QColor(255, 0, 0),
                    QColor(0, 0, 255), QColor(0, 255, 0)}},
        SchemeCase{"EmptyOrUnreadableFieldsPaintTheDefaults",
                   {"", "junk", " clRed", "\t", "clDefault", "clNavy "},
                   {PaintedColour(0x8000000F), PaintedColour(0x8000000F), kNavy, PaintedColour(0x80000008),
                    PaintedColour(0x80000008), QColor(Qt::white)}}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry's stored path, and what clicking it starts or says.
struct EntryPathCase {
    const char* name;
    const char* storedPath;  // in the code page of the project, windows-1252
    const char* started;     // below the disc folder, "/" between names; nullptr: nothing starts
};

void PrintTo(const EntryPathCase& c, std::ostream* os) { *os << c.name; }

// Spiele/Über.exe on the disc, as the system names the file.
#ifdef _WIN32
constexpr char kUberOnDisk[] = "Spiele/\xDC" "ber.exe";
#else
constexpr char kUberOnDisk[] = "Spiele/\xC3\x9C" "ber.exe";
#endif

class PreviewEntryPath : public Preview, public ::testing::WithParamInterface<EntryPathCase> {
protected:
    void SetUp() override
    {
        world.folder.Write("Project/Autorun/Autorun.auf", "");
        world.folder.Write("Project/Player.exe", "MZ");
        world.folder.Write("Project/Tools/Run.exe", "MZ");
        world.folder.Write(std::string("Project/") + kUberOnDisk, "MZ");
        world.folder.Write("Outside.exe", "MZ");
    }
};

TEST_P(PreviewEntryPath, StartsWhatIsOnTheDiscAndNamesWhatIsNot)
{
    const EntryPathCase& c = GetParam();
    world.model.SectionOf(2).Entry(3).path = c.storedPath;
    Open();
    Click(preview().Menu.buttons[1]);
    Click(preview().Section.buttons[2]);
    if (c.started) {
        std::string expected = world.File(std::string("Project/") + c.started);
        std::replace(expected.begin(), expected.end(), '/', platform::kSeparator);
        EXPECT_EQ(world.toolkit.startedFiles, std::vector<QString>{FileNameText(expected)});
        EXPECT_TRUE(world.toolkit.shown.empty());
    } else {
        EXPECT_TRUE(world.toolkit.startedFiles.empty());
        const QString path = world.codePage.ToText(c.storedPath);
        const QString message = path.isEmpty() ? "This programme is not on the disc:"
                                               : "This programme is not on the disc:\n" + path;
        EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{message});
    }
    EXPECT_EQ(preview().ShownSection(), 2) << "the section stays on screen";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PreviewEntryPath,
    ::testing::Values(EntryPathCase{"FromTheDiscRoot", "\\Player.exe", "Player.exe"},
                      EntryPathCase{"OneFolderDown", "\\Tools\\Run.exe", "Tools/Run.exe"},
                      EntryPathCase{"LettersOfAnotherCase", "\\TOOLS\\run.EXE", "Tools/Run.exe"},
                      EntryPathCase{"ForwardSlashes", "/Tools/Run.exe", "Tools/Run.exe"},
                      EntryPathCase{"WithoutLeadingSeparator", "Tools\\Run.exe", "Tools/Run.exe"},
                      EntryPathCase{"CodePageLetters", "\\spiele\\\xDC" "ber.exe", kUberOnDisk},
                      EntryPathCase{"MissingFile", "\\Tools\\Gone.exe", nullptr},
                      EntryPathCase{"Folder", "\\Tools", nullptr},
                      EntryPathCase{"EmptyPath", "", nullptr},
                      EntryPathCase{"DotDotLeadsOut", "\\..\\Outside.exe", nullptr},
                      EntryPathCase{"FromTheBaseFolderNotTheDisc", "\\Project\\Player.exe", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
