#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "BrowsePath.h"
#include "Keyboard.h"
#include "PlacedAsTable.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

const QString kSaved = "The project has been saved.";
const QString kCannotOpen = "The project file cannot be opened.";
const QString kChooseSection = "Choose a section first.";
const QString kChooseEntry = "Choose an entry first.";
const QString kUnsavedSections = "The section changes have not been saved. Save them now?";

// The project file as expected, line by line: the default menu captions, then
// empty lines, until a test says otherwise.
struct ExpectedFile {
    ExpectedFile()
    {
        for (int n = 1; n <= 10; ++n)
            Line(n) = "Menu item " + std::to_string(n);
    }
    std::string& Line(int n) { return lines.at(static_cast<std::size_t>(n - 1)); }
    std::string& Name(int s, int e) { return Line(20 + 30 * (s - 1) + e); }
    std::string& Description(int s, int e) { return Line(30 + 30 * (s - 1) + e); }
    std::string& Path(int s, int e) { return Line(40 + 30 * (s - 1) + e); }
    std::string Bytes() const
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }

    std::array<std::string, 320> lines;
};

// A fresh program world and what a user does with the Section editor.
class SectionEditorWorld : public ::testing::Test {
public:
    TForm3& form() { return *world.sectionEditor; }
    TForm1& menu() { return *world.menuEditor; }
    SectionEntry& Entry(int s, int e) { return world.model.SectionOf(s).Entry(e); }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void Type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void MakeProjectFolder() { std::filesystem::create_directories(world.folder.Path() / "Project/Autorun"); }
    std::string ProjectFile() const { return world.folder.Read("Project/Autorun/Autorun.auf"); }
    std::vector<QString> Messages() const { return world.toolkit.TextsOf(Kind::Message); }

    // As a user opens it: from the Menu editor, whose project is saved.
    void Open()
    {
        menu().show();
        Click(menu().Redaktor);
    }

    // Picks the list's item at index with the pointer, through the drop-down.
    void Pick(int index)
    {
        QComboBox* list = form().ComboBox1;
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(index, 0)).center());
    }

    std::vector<QString> ListItems()
    {
        std::vector<QString> items;
        for (int i = 0; i < form().ComboBox1->count(); ++i)
            items.push_back(form().ComboBox1->itemText(i));
        return items;
    }

    std::vector<QString> EntryCaptions()
    {
        std::vector<QString> captions;
        for (QToolButton* button : form().SB)
            captions.push_back(button->text());
        return captions;
    }

    static std::vector<QString> DefaultEntryNames()
    {
        std::vector<QString> names;
        for (int k = 1; k <= 10; ++k)
            names.push_back("Entry " + QString::number(k));
        return names;
    }

    // How many pixels of the control as drawn are counted.
    static int Pixels(QWidget* control, const std::function<bool(QColor)>& counted)
    {
        const QImage image = control->grab().toImage();
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += counted(image.pixelColor(x, y));
        return found;
    }

    // The path Browse stores for a file below the test folder.
    std::string StoredPath(const std::string& relative) const
    {
        return BrowsePath(QString::fromStdString(world.File(relative)), QString::fromStdString(world.File("Project")))
            .toStdString();
    }

    // A folder below the test folder as the dialog is given it.
    QString Canonical(const std::string& relative) const
    {
        return QFileInfo(QString::fromStdString(world.File(relative))).canonicalFilePath();
    }

    World world;
};

// A world whose MenuItems 3 ("Games") and 6 ("Music") are in use.
class SectionEditor : public SectionEditorWorld {
public:
    SectionEditor()
    {
        world.model.Item(3).caption = "Games";
        world.model.Item(6).caption = "Music";
    }
};

TEST_F(SectionEditor, ControlsSitAtTheirPlaces)
{
    ExpectPlacedAsTable(form(), TForm3::PlaceTable());
}

// The path box is one line high: a path with descenders shows as much of
// itself there as in a taller box. Counted in the box's white text on navy.
TEST_F(SectionEditor, PathBoxShowsItsWholeLine)
{
    const auto textPixels = [this] { return Pixels(form().ST2, [](QColor c) { return qGray(c.rgb()) > 128; }); };
    Entry(3, 1).path = "\\Tools\\gypsy.exe";
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    Pick(0);
    QTest::mouseMove(form().SB[0], {3, 3});
    ASSERT_EQ(form().ST2->text(), "\\Tools\\gypsy.exe");
    const int shown = textPixels();
    form().ST2->resize(390, 40);
    EXPECT_EQ(textPixels(), shown);
}

TEST_F(SectionEditor, DroppedDownListKeepsItsNavyBackground)
{
    Open();
    form().ComboBox1->showPopup();
    QWidget* list = form().ComboBox1->view()->viewport();
    const int navy = Pixels(list, [](QColor c) { return c == QColor(0, 0, 128); });
    form().ComboBox1->hidePopup();
    EXPECT_GT(navy, list->width() * list->height() / 2);
}

TEST_F(SectionEditor, TabMovesThroughTheWindowsOrder)
{
    Open();
    ShowActive(form());
    form().ComboBox1->setFocus();
    EXPECT_EQ(TabRound(6), (std::vector<QWidget*>{form().ComboBox1, form().Back, form().ENazv, form().EOpys,
                                                  form().EPath, form().Browse, form().ComboBox1}));
    EXPECT_TRUE(form().EPath->isReadOnly());
    EXPECT_EQ(form().ComboBox1->maxVisibleItems(), 12);
}

// A label ends before the list or field it names, in every shipped language.
struct Language {
    const char* file;
    const char* codePage;
};

void PrintTo(const Language& c, std::ostream* os) { *os << c.file; }

class LabelsIn : public ::testing::TestWithParam<Language> {};

TEST_P(LabelsIn, EndBeforeTheirControls)
{
    World world(true, GetParam().codePage);
    world.toolkit.fileAnswers = {QString::fromStdString(world.File(std::string("Languages/") + GetParam().file))};
    world.menuEditor->BitBtn1Click();
    world.menuEditor->show();
    QTest::mouseClick(world.menuEditor->Redaktor, Qt::LeftButton);
    const TForm3& form = *world.sectionEditor;
    for (const auto& [label, control] : std::initializer_list<std::pair<QLabel*, QWidget*>>{
             {form.Label1, form.ComboBox1}, {form.Label2, form.ENazv}, {form.Label3, form.EOpys},
             {form.Label4, form.EPath}})
        EXPECT_LT(label->geometry().right(), control->x()) << label->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LabelsIn,
                         ::testing::Values(Language{"English.lng", "windows-1252"},
                                           Language{"German.lng", "windows-1252"},
                                           Language{"Ukrainian.lng", "windows-1251"}),
                         [](const auto& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

TEST_F(SectionEditor, ShowReplacesTheMenuEditorAndListsTheItemsInUse)
{
    form().ENazv->setText("left over");
    Open();
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(menu().isVisible());
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6  [Section Editor]");
    EXPECT_EQ(ListItems(), (std::vector<QString>{"Games", "Music"}));
    EXPECT_EQ(form().ComboBox1->currentText(), "");
    EXPECT_EQ(EntryCaptions(), DefaultEntryNames());
    EXPECT_EQ(form().ENazv->text(), "");
}

// The selection table: what each event leaves of SelectedSection,
// SelectedEntry and SectionsSaved, from three starting points.
enum class Before { Nothing, SectionPicked, EntryChosen };

struct SelectionCase {
    const char* name;
    Before before;
    std::function<void(SectionEditor&)> event;
    int section;
    int entry;
    bool saved;
    std::vector<QString> messages;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SelectionTable : public SectionEditor, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTable, EventLeavesItsSelection)
{
    const SelectionCase& c = GetParam();
    Open();
    if (c.before != Before::Nothing)
        Pick(0);  // Games: section 3
    if (c.before == Before::EntryChosen)
        Click(form().SB[3]);
    c.event(*this);
    EXPECT_EQ(world.model.SelectedSection, c.section);
    EXPECT_EQ(world.model.SelectedEntry, c.entry);
    EXPECT_EQ(world.model.SectionsSaved, c.saved);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_TRUE(world.toolkit.fileDialogsRun.empty());
}

void ShowAgain(SectionEditor& t)
{
    t.form().hide();
    t.form().show();
}
void PickMusic(SectionEditor& t) { t.Pick(1); }
void ClickEntry7(SectionEditor& t) { SectionEditor::Click(t.form().SB[6]); }
void ClickBrowse(SectionEditor& t) { SectionEditor::Click(t.form().Browse); }
void ClickNew(SectionEditor& t) { SectionEditor::Click(t.form().New); }
void ClickLoadWithoutFile(SectionEditor& t) { SectionEditor::Click(t.form().Load); }
void ClickSave(SectionEditor& t)
{
    t.MakeProjectFolder();
    SectionEditor::Click(t.form().Save);
}
void BackAndReopen(SectionEditor& t)
{
    SectionEditor::Click(t.form().Back);
    SectionEditor::Click(t.menu().Redaktor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionTable,
    ::testing::Values(
        SelectionCase{"ShownAgainWithNothing", Before::Nothing, ShowAgain, 0, 0, true, {}},
        SelectionCase{"ShownAgainWithAnEntry", Before::EntryChosen, ShowAgain, 3, 0, true, {}},
        SelectionCase{"PickedWithNothing", Before::Nothing, PickMusic, 6, 0, true, {}},
        SelectionCase{"PickedWithAnEntry", Before::EntryChosen, PickMusic, 6, 0, false, {}},
        SelectionCase{"EntryButtonBeforeASection", Before::Nothing, ClickEntry7, 0, 0, true, {kChooseSection}},
        SelectionCase{"BrowseBeforeASection", Before::Nothing, ClickBrowse, 0, 0, true, {kChooseSection}},
        SelectionCase{"EntryButtonWithASection", Before::SectionPicked, ClickEntry7, 3, 7, false, {}},
        SelectionCase{"EntryButtonWithAnEntry", Before::EntryChosen, ClickEntry7, 3, 7, false, {}},
        SelectionCase{"BrowseBeforeAnEntry", Before::SectionPicked, ClickBrowse, 3, 0, true, {kChooseEntry}},
        SelectionCase{"NewWithNothing", Before::Nothing, ClickNew, 0, 0, true, {}},
        SelectionCase{"NewWithAnEntry", Before::EntryChosen, ClickNew, 3, 0, true, {}},
        SelectionCase{"LoadWithAnEntryAndNoFile", Before::EntryChosen, ClickLoadWithoutFile, 0, 0, true,
                      {kCannotOpen}},
        SelectionCase{"SaveWithAnEntry", Before::EntryChosen, ClickSave, 3, 4, true, {kSaved}},
        SelectionCase{"BackAndReopenWithASection", Before::SectionPicked, BackAndReopen, 3, 0, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionEditor, PickingNamesTheEmptyEntriesInTheModelAndSaveWritesThem)
{
    MakeProjectFolder();
    Entry(3, 4).name = "Kept";
    Open();
    Pick(0);
    std::vector<QString> captions = DefaultEntryNames();
    captions[3] = "Kept";
    EXPECT_EQ(EntryCaptions(), captions);
    Click(form().Save);

    ExpectedFile expected;
    expected.Line(3) = "Games";
    expected.Line(6) = "Music";
    for (int e = 1; e <= 10; ++e)
        expected.Name(3, e) = e == 4 ? "Kept" : "Entry " + std::to_string(e);
    EXPECT_EQ(ProjectFile(), expected.Bytes());
}

TEST_F(SectionEditor, ClearedNameEmptiesTheButtonUntilTheSectionIsPickedAgain)
{
    Open();
    Pick(0);
    Click(form().SB[1]);
    form().ENazv->clear();
    EXPECT_EQ(Entry(3, 2).name, "");
    EXPECT_EQ(form().SB[1]->text(), "");
    Pick(0);
    EXPECT_EQ(Entry(3, 2).name, "Entry 2");
    EXPECT_EQ(form().SB[1]->text(), "Entry 2");
}

TEST_F(SectionEditor, OfTwoItemsWithOneCaptionTheHigherNumberedSectionIsEdited)
{
    world.model.Item(2).caption = "Same";
    world.model.Item(5).caption = "Same";
    Open();
    EXPECT_EQ(ListItems(), (std::vector<QString>{"Same", "Games", "Same", "Music"}));
    Pick(0);
    EXPECT_EQ(world.model.SelectedSection, 5);
    Click(form().SB[0]);
    Type(form().ENazv, "Five");
    EXPECT_EQ(Entry(5, 1).name, "Five");
    EXPECT_EQ(Entry(2, 1).name, "");
}

TEST_F(SectionEditor, EntryButtonFillsTheFieldsAndTypingStoresAtOnce)
{
    Entry(3, 2) = {"Chess", "Play chess", "\\Games\\chess.exe"};
    Open();
    Pick(0);
    Type(form().ENazv, "lost");  // no entry chosen yet
    Type(form().EOpys, "lost");
    Click(form().SB[1]);
    EXPECT_EQ(form().ENazv->text(), "Chess");
    EXPECT_EQ(form().EOpys->text(), "Play chess");
    EXPECT_EQ(form().EPath->text(), "\\Games\\chess.exe");
    EXPECT_EQ(Entry(3, 1).name, "Entry 1");
    EXPECT_EQ(Entry(3, 1).description, "");

    Type(form().ENazv, "Go");
    Type(form().EOpys, " Play go ");
    EXPECT_EQ(Entry(3, 2).name, "Go");
    EXPECT_EQ(Entry(3, 2).description, " Play go ");
    EXPECT_EQ(form().SB[1]->text(), "Go");

    // Filling the fields for another entry stores nothing of this one into it.
    Click(form().SB[2]);
    EXPECT_EQ(Entry(3, 3).name, "Entry 3");
    EXPECT_EQ(Entry(3, 3).description, "");
    EXPECT_EQ(Entry(3, 2).path, "\\Games\\chess.exe");
}

TEST_F(SectionEditor, FieldsNeverHoldMoreThan255Bytes)
{
    Open();
    Pick(0);
    Click(form().SB[0]);
    form().ENazv->setText(QString(300, 'n'));
    form().EOpys->setText(QString(300, 'd'));
    EXPECT_EQ(Entry(3, 1).name, std::string(255, 'n'));
    EXPECT_EQ(Entry(3, 1).description, std::string(255, 'd'));
    EXPECT_EQ(form().ENazv->text(), QString(255, 'n'));
    EXPECT_EQ(form().EOpys->text(), QString(255, 'd'));
    EXPECT_EQ(form().SB[0]->text(), QString(255, 'n'));
}

// A value is one line of the file: a pasted line break or 0x1A (the end of a
// file for every reader) becomes a blank; a lone CR is text, as in the files.
struct Pasted {
    const char* name;
    const char* text;
    const char* kept;
};

void PrintTo(const Pasted& c, std::ostream* os) { *os << c.name; }

class PastedText : public SectionEditor, public ::testing::WithParamInterface<Pasted> {};

TEST_P(PastedText, StaysOneValueOfTheFile)
{
    const Pasted& c = GetParam();
    MakeProjectFolder();
    Open();
    Pick(0);
    Click(form().SB[0]);
    QApplication::clipboard()->setText(QString::fromLatin1(c.text));
    for (QLineEdit* field : {form().ENazv, form().EOpys}) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.kept));
    }
    EXPECT_EQ(form().SB[0]->text(), QString::fromLatin1(c.kept));
    Click(form().Save);

    ExpectedFile expected;
    expected.Line(3) = "Games";
    expected.Line(6) = "Music";
    for (int e = 1; e <= 10; ++e)
        expected.Name(3, e) = "Entry " + std::to_string(e);
    expected.Name(3, 1) = expected.Description(3, 1) = c.kept;
    EXPECT_EQ(ProjectFile(), expected.Bytes());
    const Section saved = world.model.SectionOf(3);
    Click(form().Load);
    EXPECT_EQ(world.model.SectionOf(3), saved);
}

INSTANTIATE_TEST_SUITE_P(Table, PastedText,
                         ::testing::Values(Pasted{"CrLf", "Chess\r\nPlay chess", "Chess Play chess"},
                                           Pasted{"Lf", "Chess\nPlay chess", "Chess Play chess"},
                                           Pasted{"EndOfFileByte", "Chess\x1APlay chess", "Chess Play chess"},
                                           Pasted{"LoneCrIsText", "Chess\rPlay chess", "Chess\rPlay chess"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionEditor, HoverShowsTheEntrysTextsOnlyOnceASectionIsChosen)
{
    Entry(3, 5) = {"Five", "About five", "\\five.exe"};
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    QTest::mouseMove(form().SB[4], {3, 3});
    EXPECT_EQ(form().ST1->text(), "Description");
    EXPECT_EQ(form().ST2->text(), "Path");
    Pick(0);
    QTest::mouseMove(form().SB[4], {4, 4});
    EXPECT_EQ(form().ST1->text(), "About five");
    EXPECT_EQ(form().ST2->text(), "\\five.exe");
    QTest::mouseMove(form().Label2);  // nothing puts the former texts back
    EXPECT_EQ(form().ST1->text(), "About five");
}

TEST_F(SectionEditor, BrowseStoresTheChosenFileFromItsVolumeRootAndACancelKeepsIt)
{
    world.folder.Write("Tools/run.exe", "");
    Open();
    Pick(0);
    Click(form().SB[0]);
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Tools/run.exe")), std::nullopt};
    Click(form().Browse);
    const std::string stored = StoredPath("Tools/run.exe");
    EXPECT_TRUE(stored.ends_with("\\Tools\\run.exe"));
    EXPECT_EQ(Entry(3, 1).path, stored);
    EXPECT_EQ(form().EPath->text(), QString::fromStdString(stored));

    Click(form().Browse);  // cancelled
    EXPECT_EQ(Entry(3, 1).path, stored);
    ASSERT_EQ(world.toolkit.fileDialogsRun.size(), 2u);
    for (const FileDialogRequest& dialog : world.toolkit.fileDialogsRun) {
        EXPECT_EQ(dialog.title, "Path...");
        EXPECT_EQ(dialog.filter, "");
        EXPECT_EQ(dialog.fileName, "");  // emptied when it closed
    }
    EXPECT_EQ(world.toolkit.fileDialogsRun[0].directory, "");  // nothing chosen yet
    EXPECT_EQ(world.toolkit.fileDialogsRun[1].directory, Canonical("Tools"));  // where the entry's file is
    EXPECT_FALSE(world.model.SectionsSaved);  // from the entry button, not Browse
}

TEST_F(SectionEditor, BrowseStoresAFileBelowTheDiscFolderFromThatFolder)
{
    world.folder.Write("Project/Tools/run.exe", "");
    Open();
    Pick(0);
    Click(form().SB[1]);
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Project/Tools/run.exe"))};
    Click(form().Browse);
    EXPECT_EQ(Entry(3, 2).path, "\\Tools\\run.exe");
    EXPECT_EQ(form().EPath->text(), "\\Tools\\run.exe");
}

#ifndef _WIN32

// A folder made at the root of a memory-backed volume of its own (/dev/shm
// first), removed afterwards; none where the machine has no such volume.
class FolderOnAVolumeOfItsOwn {
public:
    FolderOnAVolumeOfItsOwn()
    {
        std::vector<std::filesystem::path> roots{"/dev/shm"};
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && !volume.isRoot()
                && volume.fileSystemType() == "tmpfs")
                roots.push_back(volume.rootPath().toStdString());
        std::random_device random;
        for (const std::filesystem::path& root : roots) {
            std::error_code error;
            if (QStorageInfo(QString::fromStdString(root.string())).rootPath().toStdString() != root.string()
                || std::filesystem::canonical(root, error) != root)
                continue;
            const std::string name = "varnadel-browse-" + std::to_string(random());
            if (std::filesystem::create_directory(root / name, error)) {
                path_ = root / name;
                name_ = name;
                return;
            }
        }
    }
    ~FolderOnAVolumeOfItsOwn()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }

    bool Exists() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    const std::string& Name() const { return name_; }

private:
    std::filesystem::path path_;
    std::string name_;
};

TEST_F(SectionEditor, BrowseStoresAFileOnAVolumeOfItsOwnFromThatVolumesRoot)
{
    const FolderOnAVolumeOfItsOwn folder;
    if (!folder.Exists())
        GTEST_SKIP() << "this machine has no writable tmpfs volume besides the root (such as /dev/shm) to browse on";
    std::filesystem::create_directories(folder.Path() / "Tools");
    std::ofstream(folder.Path() / "Tools/run.exe").put('x');
    Open();
    Pick(0);
    Click(form().SB[0]);
    world.toolkit.fileAnswers = {QString::fromStdString((folder.Path() / "Tools/run.exe").string())};
    Click(form().Browse);
    const std::string stored = "\\" + folder.Name() + "\\Tools\\run.exe";
    EXPECT_EQ(Entry(3, 1).path, stored);
    EXPECT_EQ(form().EPath->text().toStdString(), stored);
}

#endif

// Filling the entries of one disc: Browse goes back where it was, or to the
// entry's own file, found below the disc folder or on the volume last browsed.
TEST_F(SectionEditor, BrowseOpensWhereTheEntrysFileIsElseWhereTheLastFileWasChosen)
{
    world.folder.Write("Disc/Tools/run.exe", "");
    world.folder.Write("Project/Setup/setup.exe", "");
    Open();
    Pick(0);
    Click(form().SB[0]);
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Disc/Tools/run.exe"))};
    Click(form().Browse);
    Click(form().SB[1]);  // no path yet: where the last file was chosen
    world.toolkit.fileAnswers = {std::nullopt};
    Click(form().Browse);
    Entry(3, 3).path = "\\Setup\\setup.exe";  // a path on the disc
    Click(form().SB[2]);
    world.toolkit.fileAnswers = {std::nullopt};
    Click(form().Browse);
    Entry(3, 4).path = "\\Nowhere\\run.exe";
    Click(form().SB[3]);
    world.toolkit.fileAnswers = {std::nullopt};
    Click(form().Browse);

    std::vector<QString> opened;
    for (const FileDialogRequest& dialog : world.toolkit.fileDialogsRun)
        opened.push_back(dialog.directory);
    EXPECT_EQ(opened, (std::vector<QString>{"", Canonical("Disc/Tools"), Canonical("Project/Setup"),
                                            Canonical("Disc/Tools")}));
}

// A cut path would name another file: one byte over the limit is refused with
// a message and the entry keeps its path; exactly the limit is stored whole.
// Both for a path stored from the volume's root and one stored from the disc
// folder (the parameter: the folder below the test folder the files lie in).
class PathLimit : public SectionEditor, public ::testing::WithParamInterface<const char*> {};

TEST_P(PathLimit, BrowseStoresAPathOf511BytesAndRefusesOneByteMore)
{
    const std::string deep = GetParam() + std::string(200, 'a') + "/" + std::string(200, 'b');
    std::filesystem::create_directories(world.folder.Path() / deep);  // so that it is stored as Browse stores it
    const std::size_t room = 511 - (StoredPath(deep).size() + 1);
    const std::string fits = deep + "/" + std::string(room, 'f');
    const std::string over = deep + "/" + std::string(room + 1, 'o');
    world.folder.Write(fits, "");
    world.folder.Write(over, "");
    Open();
    Pick(0);
    Click(form().SB[9]);
    world.toolkit.fileAnswers = {QString::fromStdString(world.File(fits)), QString::fromStdString(world.File(over))};
    Click(form().Browse);
    ASSERT_EQ(StoredPath(fits).size(), 511u);
    EXPECT_EQ(Entry(3, 10).path, StoredPath(fits));
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Error).empty());

    Click(form().Browse);
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("511 bytes")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(std::string(room + 1, 'o'))));
    EXPECT_EQ(Entry(3, 10).path, StoredPath(fits));
    EXPECT_EQ(form().EPath->text(), QString::fromStdString(StoredPath(fits)));
}

INSTANTIATE_TEST_SUITE_P(StoredFrom, PathLimit, ::testing::Values("", "Project/"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "TheDiscFolder" : "TheVolumeRoot");
                         });

// Each of the 300 entry values is written through the window and every one
// ends up on its own line: no two entries share storage.
TEST_F(SectionEditor, EveryEntryKeepsItsOwnValues)
{
    MakeProjectFolder();
    ExpectedFile expected;
    for (int n = 1; n <= 10; ++n)
        expected.Line(n) = world.model.Item(n).caption = "S" + std::to_string(n);
    Open();
    for (int s = 1; s <= 10; ++s) {
        Pick(s - 1);
        for (int e = 1; e <= 10; ++e) {
            const std::string id = std::to_string(s) + "." + std::to_string(e);
            Click(form().SB[e - 1]);
            Type(form().ENazv, QString::fromStdString("n" + id));
            Type(form().EOpys, QString::fromStdString("d" + id));
            world.toolkit.fileAnswers = {QString::fromStdString(world.File("p" + id))};
            Click(form().Browse);
            expected.Name(s, e) = "n" + id;
            expected.Description(s, e) = "d" + id;
            expected.Path(s, e) = StoredPath("p" + id);
        }
    }
    Click(form().Save);
    EXPECT_EQ(ProjectFile(), expected.Bytes());
}

TEST_F(SectionEditor, LoadOfAMenuOnlyFileEmptiesTheFirstNameAndKeepsTheRest)
{
    std::string menuOnly;
    for (int line = 1; line <= 20; ++line)
        menuOnly += "file " + std::to_string(line) + "\r\n";
    world.folder.Write("Project/Autorun/Autorun.auf", menuOnly);
    Entry(1, 1).name = "one";
    Entry(1, 2).name = "two";
    Entry(10, 10).path = "\\ten.exe";
    Open();
    Pick(0);
    Click(form().SB[1]);
    Click(form().Load);

    EXPECT_EQ(Entry(1, 1).name, "");
    EXPECT_EQ(Entry(1, 2).name, "two");
    EXPECT_EQ(Entry(3, 1).name, "Entry 1");
    EXPECT_EQ(Entry(10, 10).path, "\\ten.exe");
    EXPECT_EQ(world.model.Item(3).caption, "Games");
    EXPECT_EQ(world.model.Item(1).description, "");
    EXPECT_EQ(ListItems(), (std::vector<QString>{"Games", "Music"}));
    EXPECT_EQ(EntryCaptions(), DefaultEntryNames());
    EXPECT_EQ(form().ENazv->text(), "Entry 2");  // the fields are left as they were
    Type(form().ENazv, "x");
    EXPECT_EQ(Entry(3, 2).name, "Entry 2");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SectionEditor, LoadLeavesTheListShowingNoChoiceUntilASectionIsPickedAgain)
{
    MakeProjectFolder();
    Open();
    Pick(1);
    ASSERT_EQ(form().ComboBox1->currentText(), "Music");
    Click(form().Save);
    world.model.Item(3).caption = "Films";  // the list is rebuilt from memory
    Click(form().Load);
    EXPECT_EQ(form().ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form().ComboBox1->currentText(), "");
    EXPECT_EQ(ListItems(), (std::vector<QString>{"Films", "Music"}));
    EXPECT_EQ(world.model.SelectedSection, 0);
    Pick(1);
    EXPECT_EQ(form().ComboBox1->currentText(), "Music");
    EXPECT_EQ(world.model.SelectedSection, 6);
}

TEST_F(SectionEditor, LoadOfAMissingFileKeepsTheSectionsAndTheList)
{
    Entry(6, 1).name = "kept";
    Open();
    Pick(1);
    Click(form().SB[0]);
    Type(form().ENazv, "Renamed");
    Click(form().Load);
    EXPECT_EQ(Messages(), std::vector<QString>{kCannotOpen});
    EXPECT_EQ(Entry(6, 1).name, "Renamed");
    EXPECT_EQ(ListItems(), (std::vector<QString>{"Games", "Music"}));
    EXPECT_EQ(EntryCaptions(), DefaultEntryNames());
}

TEST_F(SectionEditor, NewThenSaveWritesDefaultNamesOnlyAndNoSettingsFile)
{
    MakeProjectFolder();
    Entry(1, 1) = {"a", "b", "\\c"};
    Entry(9, 7) = {"d", "e", "\\f"};
    Open();
    world.model.MenuSaved = false;
    Pick(0);
    Click(form().SB[2]);
    Type(form().ENazv, "Gone");
    Click(form().New);
    EXPECT_EQ(EntryCaptions(), DefaultEntryNames());
    EXPECT_EQ(form().ENazv->text(), "");
    EXPECT_EQ(form().ComboBox1->currentText(), "Games");
    Click(form().Save);

    ExpectedFile expected;
    expected.Line(3) = "Games";
    expected.Line(6) = "Music";
    for (int s = 1; s <= 10; ++s)
        for (int e = 1; e <= 10; ++e)
            expected.Name(s, e) = "Entry " + std::to_string(e);
    EXPECT_EQ(ProjectFile(), expected.Bytes());
    EXPECT_FALSE(world.folder.Exists("Project/Autorun/Settings.auf"));
    EXPECT_FALSE(world.model.MenuSaved);
    EXPECT_EQ(Messages(), std::vector<QString>{kSaved});
}

// Back asks only while an entry was picked since the last save, and leaves
// only once the sections are saved or need no saving.
struct BackCase {
    const char* name;
    std::function<void(SectionEditor&)> before;
    bool folderExists;
    bool answer;
    bool asks;
    bool returns;
    std::vector<QString> messages;
    std::size_t errors;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackQuestion : public SectionEditor, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackQuestion, AsksAndReturns)
{
    const BackCase& c = GetParam();
    if (c.folderExists)
        MakeProjectFolder();
    Open();
    Pick(0);
    c.before(*this);
    world.toolkit.shown.clear();
    world.toolkit.yesNoAnswers = {c.answer};
    Click(form().Back);

    const auto questions = world.toolkit.TextsOf(Kind::Question);
    EXPECT_EQ(questions.size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(questions[0], kUnsavedSections);
        EXPECT_EQ(world.toolkit.shown[0].title, "!!!");
    }
    EXPECT_EQ(form().isVisible(), !c.returns);
    EXPECT_EQ(menu().isVisible(), c.returns);
    EXPECT_EQ(form().ComboBox1->count(), c.returns ? 0 : 2);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Error).size(), c.errors);
    EXPECT_EQ(world.model.SelectedSection, 3);
}

void PickNoEntry(SectionEditor&) {}
void PickAnEntry(SectionEditor& t) { SectionEditor::Click(t.form().SB[0]); }
void PickSaveThenType(SectionEditor& t)
{
    SectionEditor::Click(t.form().SB[0]);
    SectionEditor::Click(t.form().Save);
    SectionEditor::Type(t.form().ENazv, "after the save");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackQuestion,
    ::testing::Values(BackCase{"NoEntryPicked", PickNoEntry, false, false, false, true, {}, 0},
                      BackCase{"TypedAfterASave", PickSaveThenType, true, false, false, true, {}, 0},
                      BackCase{"EntryPickedAnsweredNo", PickAnEntry, true, false, true, false, {}, 0},
                      BackCase{"EntryPickedAnsweredYes", PickAnEntry, true, true, true, true, {kSaved}, 0},
                      BackCase{"YesButTheSaveFails", PickAnEntry, false, true, true, true, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed save is no dead end: Back, answered Yes, shows the error and still
// returns, the edits kept and unsaved; the Colour editor's Save then makes the
// folder, and the next save of the sections succeeds.
TEST_F(SectionEditor, BackAfterAFailedSaveReturnsAndTheFolderCanBeMended)
{
    Open();
    Pick(0);
    Click(form().SB[0]);
    Type(form().ENazv, "Chess");
    world.toolkit.yesNoAnswers = {true};
    Click(form().Back);
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("Autorun.auf")) << errors[0].toStdString();
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(world.model.SectionsSaved);
    EXPECT_EQ(Entry(3, 1).name, "Chess");

    Click(menu().Colour);
    Click(world.colourEditor->Save);
    Click(menu().Redaktor);
    Click(form().Save);
    ExpectedFile expected;
    expected.Line(3) = "Games";
    expected.Line(6) = "Music";
    expected.Name(3, 1) = "Chess";
    for (int e = 2; e <= 10; ++e)
        expected.Name(3, e) = "Entry " + std::to_string(e);
    EXPECT_EQ(ProjectFile(), expected.Bytes());
    EXPECT_EQ(Messages(), (std::vector<QString>{kSaved, kSaved}));
}

TEST_F(SectionEditor, SectionSurvivesBackAndTheNextShow)
{
    Entry(3, 1) = {"Chess", "Play chess", "\\chess.exe"};
    Open();
    Pick(0);
    Click(form().Back);
    Click(menu().Redaktor);
    EXPECT_EQ(ListItems(), (std::vector<QString>{"Games", "Music"}));
    EXPECT_EQ(form().ComboBox1->currentText(), "");
    EXPECT_EQ(EntryCaptions(), DefaultEntryNames());
    Click(form().SB[0]);  // still acts on section 3
    EXPECT_EQ(form().ENazv->text(), "Chess");
    EXPECT_EQ(form().EPath->text(), "\\chess.exe");
}

TEST_F(SectionEditor, ClosingEndsTheProgramWithoutAskingOrSaving)
{
    MakeProjectFolder();
    Open();
    Pick(0);
    Click(form().SB[0]);
    // As in the program: the windows, not the last one closed, end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, &form(), [this] { form().close(); });
    QTimer::singleShot(10000, &form(), [] { QCoreApplication::exit(1); });  // guards against a hang only
    const int exitCode = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(world.toolkit.shown.empty());
    EXPECT_FALSE(world.folder.Exists("Project/Autorun/Autorun.auf"));
}

// The typical use from start to the Menu editor's return, the file on disk
// checked byte for byte at each step.
TEST_F(SectionEditorWorld, TypicalUseRunsFromStartToTheMenuEditorsReturn)
{
    MakeProjectFolder();
    world.folder.Write("Tools/chess.exe", "");
    ExpectedFile expected;

    menu().show();
    Click(menu().SB[2]);
    Type(menu().Edit1, "Games");
    world.toolkit.yesNoAnswers = {true};
    Click(menu().Redaktor);
    expected.Line(3) = "Games";
    EXPECT_EQ(ProjectFile(), expected.Bytes());
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(menu().isVisible());

    ASSERT_EQ(ListItems(), std::vector<QString>{"Games"});
    Pick(0);
    EXPECT_EQ(EntryCaptions(), DefaultEntryNames());
    Click(form().SB[0]);
    Click(form().SB[1]);
    Type(form().ENazv, "Chess");
    Type(form().EOpys, "Play chess");
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Tools/chess.exe"))};
    Click(form().Browse);
    EXPECT_EQ(ProjectFile(), expected.Bytes());  // nothing is written before a save

    world.toolkit.yesNoAnswers = {true};
    Click(form().Back);
    for (int e = 1; e <= 10; ++e)
        expected.Name(3, e) = "Entry " + std::to_string(e);
    expected.Name(3, 2) = "Chess";
    expected.Description(3, 2) = "Play chess";
    expected.Path(3, 2) = StoredPath("Tools/chess.exe");
    EXPECT_TRUE(expected.Path(3, 2).ends_with("\\Tools\\chess.exe"));
    EXPECT_EQ(ProjectFile(), expected.Bytes());
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question),
              (std::vector<QString>{"The project has not been saved. Save it now?", kUnsavedSections}));
    EXPECT_EQ(Messages(), (std::vector<QString>{kSaved, kSaved}));
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
