#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "DiscWindow.h"
#include "Keyboard.h"
#include "ProjectFiles.h"
#include "PlacedAsTable.h"
#include "Unit3.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

// The window's checks held on their threads, numbered from 1: each, its
// findings found, waits until the test lets it go or, where it heeds a stop,
// until the window stops it.
struct HeldChecks {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    std::set<int> released;
    int stopped = 0;  // checks that saw the window's stop

    void Release(int check)
    {
        std::lock_guard lock(mutex);
        released.insert(check);
        changed.notify_all();
    }
    // Until the check numbered check has its findings.
    bool WaitFor(int check)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::minutes(1), [&] { return started >= check; });
    }
    int Stopped()
    {
        std::lock_guard lock(mutex);
        return stopped;
    }
};

// A project whose MenuItem 1 "Programmes" is in use: entry 2 names a programme
// that is not on the disc, the others one that is; no autorun.inf yet.
class DiscWindowTest : public ::testing::Test {
protected:
    DiscWindowTest()
    {
        world.folder.Write("Project/Autorun/Autorun.auf", "");
        world.folder.Write("Project/Player.exe", "MZ");
        world.folder.Write("Project/menu.ico", "icon");
        world.folder.Write("Project/Tools/Run.exe", "MZ");
        world.folder.Write("Outside.exe", "MZ");
        std::filesystem::create_directory(world.folder.Path() / "out");
        world.model.Item(1).caption = "Programmes";
        for (SectionEntry& entry : world.model.SectionOf(1).entries)
            entry.path = "\\Tools\\Run.exe";
        world.model.SectionOf(1).Entry(2).path = "\\Tools\\Gone.exe";
        Save();
    }

    // As the editors' Save: the window checks the disc as saved.
    void Save() { ASSERT_TRUE(WriteProjectFile(world.model, world.folder.Base())); }

    DiscWindow& form() { return *world.windows.disc; }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Answer(const std::string& relative) { world.toolkit.fileAnswers.push_back(QString::fromStdString(world.File(relative))); }
    // Opens the window and waits for its check.
    void Open()
    {
        Click(world.menuEditor->MakeDisc);
        ASSERT_TRUE(WaitForCheck());
    }
    // Until the findings of the check running are in sight.
    bool WaitForCheck()
    {
        QSignalSpy shown(&form(), &DiscWindow::checkShown);
        return !form().Checking() || shown.wait(60000);
    }
    // A click that starts a check, and its findings.
    void ClickAndCheck(QAbstractButton* button)
    {
        Click(button);
        ASSERT_TRUE(WaitForCheck());
    }
    // Escape reaches an active window only.
    void Escape()
    {
        ShowActive(form());
        QTest::keyClick(&form(), Qt::Key_Escape);
    }

    std::vector<QString> Findings()
    {
        std::vector<QString> texts;
        for (int row = 0; row < form().Findings->count(); ++row)
            texts.push_back(form().Findings->item(row)->text());
        return texts;
    }

#ifdef VARNADEL_DISC_IMAGE
    // Holds the image at its start until the window cancels it.
    void HoldImageUntilCancelled()
    {
        form().makeImage = [](const std::string& disc, const std::string& image, const std::string& label,
                              const ImageProgress& progress) {
            return MakeDiscImage(disc, image, label, [&progress](std::uint64_t written, std::uint64_t total) {
                while (progress(written, total))
                    std::this_thread::yield();
                return false;
            });
        };
    }
#endif

    bool WaitForImage() { return QTest::qWaitFor([this] { return !form().Making(); }, 60000); }

    // From now on the window's checks are held; one that heeds a stop ends at the window's.
    std::shared_ptr<HeldChecks> HoldChecks(bool heedStop)
    {
        auto held = std::make_shared<HeldChecks>();
        form().checkDisc = [held, heedStop](const CheckRequest& request, const std::function<bool()>& goOn) {
            CheckOutcome outcome = CheckTheSavedDisc(request, goOn);
            std::unique_lock lock(held->mutex);
            const int check = ++held->started;
            held->changed.notify_all();
            while (!held->released.count(check) && !(heedStop && !goOn()))
                held->changed.wait_for(lock, std::chrono::milliseconds(1));
            held->stopped += goOn() ? 0 : 1;
            return outcome;
        };
        return held;
    }
    qsizetype ChecksAlive() { return form().findChildren<CheckJob*>().size(); }

    World world;
};

const QString kEntryMissing = "Programmes, Entry 2: This programme is not on the disc: \\Tools\\Gone.exe";

TEST_F(DiscWindowTest, OpensFromTheMenuEditorAndListsWhatIsNotOnTheDisc)
{
    Open();
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [Make the disc]");
    EXPECT_EQ(Findings(), (std::vector<QString>{"autorun.inf names no player program.", kEntryMissing}));
    EXPECT_EQ(form().MakeImage->text(), "Make &image\u2026");

    EXPECT_FALSE(form().UnsavedNote->isVisible());

    // Mended in the Section editor, not yet saved: the disc is still the saved one.
    world.model.SectionOf(1).Entry(2).path = "\\tools\\RUN.exe";
    world.model.SectionsSaved = false;
    ClickAndCheck(form().CheckAgain);
    EXPECT_EQ(Findings(), (std::vector<QString>{"autorun.inf names no player program.", kEntryMissing}));
    EXPECT_TRUE(form().UnsavedNote->isVisible());
    EXPECT_EQ(form().UnsavedNote->text(), "The editors hold changes that are not saved; the check and the image take the saved files.");
    ClickAndCheck(form().SaveEdits);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project has been saved."});
    EXPECT_EQ(Findings(), std::vector<QString>{"autorun.inf names no player program."});
    EXPECT_FALSE(form().UnsavedNote->isVisible());
}

// After a start, or the Menu editor's Load alone, memory need not hold the
// saved project: the window checks the files, and a project file missing is named.
TEST_F(DiscWindowTest, ChecksTheSavedProjectNotTheOneInMemory)
{
    world.model.SectionOf(1).Entry(2).path = "\\Tools\\Run.exe";
    Open();
    EXPECT_EQ(Findings(), (std::vector<QString>{"autorun.inf names no player program.", kEntryMissing}));
    std::filesystem::remove(world.folder.Path() / "Project/Autorun/Autorun.auf");
    ClickAndCheck(form().CheckAgain);
    EXPECT_EQ(Findings(), (std::vector<QString>{"The project file has not been saved in the disc folder: \\Autorun\\Autorun.auf",
                                                "autorun.inf names no player program."}));
}

TEST_F(DiscWindowTest, BrowseChoosesThePlayerAndIconBelowTheDiscAndWritesAutorunInf)
{
    world.folder.Write("Project/AUTORUN.INF", "[autorun]\r\nopen=old.exe\r\naction=Start the menu\r\n");
    Open();
    EXPECT_EQ(form().EPlayer->text(), "old.exe");
    Answer("Project/Player.exe");
    ClickAndCheck(form().BrowsePlayer);
    Answer("Project/menu.ico");
    ClickAndCheck(form().BrowseIcon);
    form().ELabel->setFocus();
    QTest::keyClicks(form().ELabel, "My Disc");
    EXPECT_EQ(form().EPlayer->text(), "Player.exe");
    // The file counts, not the fields, until they are written.
    EXPECT_EQ(Findings(), (std::vector<QString>{"The player program is not on the disc: old.exe", kEntryMissing}));
    EXPECT_EQ(world.folder.Read("Project/AUTORUN.INF"), "[autorun]\r\nopen=old.exe\r\naction=Start the menu\r\n");

    ClickAndCheck(form().WriteAutorun);
    EXPECT_EQ(Findings(), std::vector<QString>{kEntryMissing});
    EXPECT_EQ(world.folder.Read("Project/AUTORUN.INF"),
              "[autorun]\r\nopen=Player.exe\r\naction=Start the menu\r\nicon=menu.ico\r\nlabel=My Disc\r\n");
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"autorun.inf has been written."});
    ASSERT_EQ(world.toolkit.fileDialogsRun.size(), 2u);
    EXPECT_EQ(world.toolkit.fileDialogsRun[0].directory.toStdString(), world.File("Project"));
}

TEST_F(DiscWindowTest, AFileOutsideTheDiscFolderIsRefused)
{
    Open();
    Answer("Outside.exe");
    ClickAndCheck(form().BrowsePlayer);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"Choose a file below the disc folder."});
    EXPECT_EQ(form().EPlayer->text(), "");
    ClickAndCheck(form().WriteAutorun);
    EXPECT_EQ(world.folder.Read("Project/autorun.inf"), "");  // nothing chosen, nothing to write
}

#ifdef VARNADEL_DISC_IMAGE
// The fields on screen are written first; a disc with findings is made only when the user says so.
TEST_F(DiscWindowTest, MakesTheImageOnAWorkerWithTheLabelWrittenFirstAndVerified)
{
    Open();
    form().ELabel->setFocus();
    QTest::keyClicks(form().ELabel, "My Disc");
    Answer("out/disc.iso");
    ClickAndCheck(form().MakeImage);
    EXPECT_EQ(world.folder.Read("Project/autorun.inf"), "[autorun]\r\nlabel=My Disc\r\n");
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question),
              std::vector<QString>{"The check found problems (listed above). Make the image anyway?"});
    EXPECT_FALSE(form().Making());  // No was the answer
    EXPECT_TRUE(world.folder.Exists("Project/autorun.inf"));

    world.toolkit.yesNoAnswers = {true};
    ClickAndCheck(form().MakeImage);
    EXPECT_TRUE(world.toolkit.fileDialogsRun.back().saving);
    ASSERT_TRUE(WaitForImage());
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message),
              std::vector<QString>{"The image has been made. " + QString::fromStdString(world.File("out/disc.iso")) +
                                   "\nEvery file on it was compared with the disc folder: verified."});
    EXPECT_EQ(form().Progress->value(), 100);
    EXPECT_TRUE(form().MakeImage->isEnabled());
    EXPECT_FALSE(form().Cancel->isEnabled());
    const std::string image = world.folder.Read("out/disc.iso");
    ASSERT_GT(image.size(), 17u * 2048);
    EXPECT_EQ(image.substr(16 * 2048 + 40, 8), "MY_DISC ");
}

TEST_F(DiscWindowTest, AnImageInsideTheDiscFolderIsRefused)
{
    world.toolkit.yesNoAnswers = {true};
    Open();
    Answer("Project/disc.iso");
    ClickAndCheck(form().MakeImage);
    // It opens outside the disc folder, in the working folder, and comes back there after a refusal.
    EXPECT_EQ(world.toolkit.fileDialogsRun.back().directory.toStdString(), world.baseDirectory);
    Answer("Project/disc.iso");
    ClickAndCheck(form().MakeImage);
    EXPECT_EQ(world.toolkit.fileDialogsRun.back().fileName, "");
    world.toolkit.shown.pop_back();
    EXPECT_FALSE(form().Making());
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"Choose an image file outside the disc folder."});
    EXPECT_FALSE(world.folder.Exists("Project/disc.iso"));
}

TEST_F(DiscWindowTest, CancelLeavesNoImageAndTheWindowUsable)
{
    HoldImageUntilCancelled();
    world.toolkit.yesNoAnswers = {true};
    Open();
    Answer("out/disc.iso");
    ClickAndCheck(form().MakeImage);
    ASSERT_TRUE(form().Making());
    EXPECT_FALSE(form().MakeImage->isEnabled());
    EXPECT_FALSE(form().WriteAutorun->isEnabled());
    Click(form().Cancel);
    ASSERT_TRUE(WaitForImage());
    EXPECT_TRUE(std::filesystem::is_empty(world.folder.Path() / "out"));
    EXPECT_EQ(world.toolkit.shown.size(), 2u);  // the question and the file dialog only: a cancel is no error
    EXPECT_TRUE(form().MakeImage->isEnabled());
}

// Escape while the image is made asks first: No goes on, Yes stops it and closes.
TEST_F(DiscWindowTest, EscapeDuringAnImageAsks)
{
    HoldImageUntilCancelled();
    Open();
    Answer("out/disc.iso");
    world.toolkit.yesNoAnswers = {true};  // the image anyway, for the entry not on the disc
    ClickAndCheck(form().MakeImage);
    ASSERT_TRUE(form().Making());
    Escape();
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question).back(), "An image is being made. Stop it and close the window?");
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(form().Making());

    world.toolkit.yesNoAnswers = {true};
    Escape();
    EXPECT_FALSE(form().isVisible());
    ASSERT_TRUE(WaitForImage());
    EXPECT_TRUE(std::filesystem::is_empty(world.folder.Path() / "out"));
}
#endif

// While the check runs, the window shows that it checks and takes input; Make
// image waits for the findings it asks about. The findings leave the focus where it is.
TEST_F(DiscWindowTest, ShowsCheckingAndStaysInUseWhileTheCheckRuns)
{
    const auto held = HoldChecks(false);
    Click(world.menuEditor->MakeDisc);
    ShowActive(form());
    ASSERT_TRUE(form().Checking());
    EXPECT_EQ(Findings(), std::vector<QString>{"Checking\u2026"});
    EXPECT_EQ(form().SpaceMeter->text(), "");
    EXPECT_FALSE(form().MakeImage->isEnabled());
    bool timerRan = false;
    QTimer::singleShot(0, &form(), [&timerRan] { timerRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&timerRan] { return timerRan; }, 60000));
    form().ELabel->setFocus();
    QTest::keyClicks(form().ELabel, "My Disc");
    EXPECT_EQ(form().ELabel->text(), "My Disc");
    QTest::keyClick(form().ELabel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form().WriteAutorun);

    held->Release(1);
    ASSERT_TRUE(WaitForCheck());
    EXPECT_EQ(Findings(), (std::vector<QString>{"autorun.inf names no player program.", kEntryMissing}));
    EXPECT_TRUE(form().SpaceMeter->text().startsWith("On the disc:"));
    EXPECT_EQ(QApplication::focusWidget(), form().WriteAutorun);

#ifdef VARNADEL_DISC_IMAGE
    EXPECT_TRUE(form().MakeImage->isEnabled());
    Click(form().MakeImage);
    EXPECT_EQ(Findings(), std::vector<QString>{"Checking\u2026"});
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question), std::vector<QString>{});
    held->Release(2);
    ASSERT_TRUE(WaitForCheck());
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question),
              std::vector<QString>{"The check found problems (listed above). Make the image anyway?"});
#endif
}

// A check replaced by Check again never shows its findings, whether it ends
// before the latest one or after it.
TEST_F(DiscWindowTest, OnlyTheLatestCheckIsShown)
{
    const auto held = HoldChecks(false);
    QSignalSpy shown(&form(), &DiscWindow::checkShown);
    Click(world.menuEditor->MakeDisc);
    ASSERT_TRUE(held->WaitFor(1));
    world.model.SectionOf(1).Entry(2).path = "\\Tools\\Run.exe";
    Save();
    Click(form().CheckAgain);
    held->Release(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChecksAlive() == 1; }, 60000));
    EXPECT_EQ(Findings(), std::vector<QString>{"Checking\u2026"});
    held->Release(2);
    ASSERT_TRUE(WaitForCheck());
    EXPECT_EQ(Findings(), std::vector<QString>{"autorun.inf names no player program."});

    Click(form().CheckAgain);
    ASSERT_TRUE(held->WaitFor(3));
    world.folder.Write("Project/autorun.inf", "[autorun]\r\nopen=Player.exe\r\n");
    Click(form().CheckAgain);
    held->Release(4);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChecksAlive() == 1; }, 60000));
    EXPECT_EQ(Findings(), std::vector<QString>{"No problems found: the disc is ready."});
    held->Release(3);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChecksAlive() == 0; }, 60000));
    EXPECT_EQ(Findings(), std::vector<QString>{"No problems found: the disc is ready."});
    EXPECT_EQ(shown.count(), 2);
}

// A closed window checks no more: its check stops and goes, and one running
// when the window goes has stopped before it is gone.
TEST_F(DiscWindowTest, ClosingTheWindowEndsItsCheck)
{
    const auto held = HoldChecks(true);
    Click(world.menuEditor->MakeDisc);
    ASSERT_TRUE(form().Checking());
    form().close();
    EXPECT_FALSE(form().Checking());
    ASSERT_TRUE(QTest::qWaitFor([this] { return ChecksAlive() == 0; }, 60000));
    EXPECT_EQ(held->Stopped(), 1);

    Click(world.menuEditor->MakeDisc);
    ASSERT_TRUE(form().Checking());
    world.disc.reset();
    EXPECT_EQ(held->Stopped(), 2);
}

// Entries are named as the user named them; the ones no one filled say nothing;
// a click on a finding opens its entry in the Section editor.
TEST_F(DiscWindowTest, FindingsNameTheEntryAndLeadToIt)
{
    world.model.Item(3).caption = "Games";
    Section& games = world.model.SectionOf(3);
    games.Entry(4) = {"Chess", "", "\\Games\\chess.exe"};
    games.Entry(6) = {"Entry 6", "", ""};  // a default name, as picking the section gives: unused
    games.Entry(7) = {"Go", "", ""};
    Save();
    Open();
    const QString chess = "Games, Entry 4 (Chess): This programme is not on the disc: \\Games\\chess.exe";
    const QString go = "Games, Entry 7 (Go): The path is empty.";
    ASSERT_EQ(Findings(), (std::vector<QString>{"autorun.inf names no player program.", kEntryMissing, chess, go}));

    QListWidgetItem* item = form().Findings->item(2);
    QTest::mouseClick(form().Findings->viewport(), Qt::LeftButton, {}, form().Findings->visualItemRect(item).center());
    TForm3& editor = *world.sectionEditor;
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.ComboBox1->currentText(), "Games");
    EXPECT_EQ(world.model.SelectedSection, 3);
    EXPECT_EQ(world.model.SelectedEntry, 4);
    EXPECT_EQ(editor.ENazv->text(), "Chess");
    EXPECT_EQ(editor.EPath->text(), "\\Games\\chess.exe");

    // A finding of no entry leads nowhere.
    world.model.SelectedEntry = 0;
    form().FindingsClick(form().Findings->item(0));
    EXPECT_EQ(world.model.SelectedEntry, 0);
}

// Windows shows 16 characters of a Joliet disc's name; a control character,
// typed or pasted, never gets into it.
TEST_F(DiscWindowTest, TheLabelHoldsSixteenCharactersAndNoControlCharacter)
{
    Open();
    form().ELabel->setFocus();
    QTest::keyClicks(form().ELabel, "Seventeen letters");
    EXPECT_EQ(form().ELabel->text(), "Seventeen letter");
    EXPECT_TRUE(form().LabelNote->isVisible());
    EXPECT_EQ(form().LabelNote->text(), "Windows shows 16 characters of the label: a Joliet disc's name holds no more.");

    form().ELabel->clear();
    for (const QString& pasted : {QStringLiteral("My\tDisc"), QStringLiteral("My\nDisc"), QStringLiteral("My\x7f"),
                                 QStringLiteral("\x01")})
        form().ELabel->insert(pasted);
    EXPECT_EQ(form().ELabel->text(), "");
    form().ELabel->insert("My Disc");
    EXPECT_EQ(form().ELabel->text(), "My Disc");
}

TEST_F(DiscWindowTest, ClosingWithFieldsNotWrittenAsks)
{
    Open();
    form().ELabel->setFocus();
    QTest::keyClicks(form().ELabel, "My Disc");
    world.toolkit.yesNoAnswers = {true};
    Escape();
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question),
              std::vector<QString>{"The fields have not been written to autorun.inf. Write them now?"});
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(world.folder.Read("Project/autorun.inf"), "[autorun]\r\nlabel=My Disc\r\n");

    // No leaves the file as it was; the window shows it again when it opens.
    Open();
    QTest::keyClicks(form().ELabel, " 2");
    form().close();
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question).size(), 2u);
    EXPECT_EQ(world.folder.Read("Project/autorun.inf"), "[autorun]\r\nlabel=My Disc\r\n");
    Open();
    EXPECT_EQ(form().ELabel->text(), "My Disc");
    form().close();  // nothing typed since: no question
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Question).size(), 2u);
}

TEST_F(DiscWindowTest, ShowsTheDiscFolderAndOpensIt)
{
    Open();
    EXPECT_EQ(form().DiscFolder->text(), "Disc folder: " + QString::fromStdString(world.File("Project")));
    Click(form().OpenFolder);
    EXPECT_EQ(world.toolkit.shownFolders, std::vector<QString>{QString::fromStdString(world.File("Project"))});
}

TEST_F(DiscWindowTest, TextsComeFromTheLanguageInUse)
{
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Languages/German.lng"))};
    world.menuEditor->BitBtn1Click();
    EXPECT_EQ(world.menuEditor->MakeDisc->toolTip(), "CD erstellen");
    world.model.Item(1).caption = "Programme";
    world.model.SectionOf(1).Entry(2).path = "\\Tools\\Gone.exe";
    Save();
    Open();
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [CD erstellen]");
    EXPECT_EQ(form().Cancel->text(), "Abbre&chen");
    EXPECT_EQ(Findings(), (std::vector<QString>{"autorun.inf nennt kein Menüprogramm.",
                                                "Programme, Eintrag 2: Dieses Programm ist nicht auf der CD: \\Tools\\Gone.exe"}));
}

TEST_F(DiscWindowTest, ControlsSitAtTheirPlaces)
{
    ExpectPlacedAsTable(form(), DiscWindow::PlaceTable());
}

#ifndef VARNADEL_DISC_IMAGE
struct NoImageCase {
    const char* file;
    const char* codePage;
    const char* beginning;
};

void PrintTo(const NoImageCase& c, std::ostream* os) { *os << c.file; }

class NoImageHere : public ::testing::TestWithParam<NoImageCase> {};

// Make image stays disabled in a build without the image maker; the window
// says why and what to do instead, the whole text in sight in every language.
TEST_P(NoImageHere, SaysWhatToDoInsteadInFull)
{
    const NoImageCase& c = GetParam();
    World world(true, c.codePage);
    world.toolkit.fileAnswers = {QString::fromStdString(world.File(std::string("Languages/") + c.file))};
    world.menuEditor->BitBtn1Click();
    world.menuEditor->MakeDiscClick();
    const DiscWindow& window = *world.windows.disc;
    const QLabel& note = *window.NoImageHere;
    EXPECT_FALSE(window.MakeImage->isEnabled());
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(note.text().startsWith(QString::fromUtf8(c.beginning))) << note.text().toStdString();
    EXPECT_LE(note.heightForWidth(note.width()), note.height()) << note.text().toStdString();
    EXPECT_TRUE(window.rect().contains(note.geometry()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, NoImageHere,
                         ::testing::Values(NoImageCase{"English.lng", "windows-1252", "This build makes no image."},
                                           NoImageCase{"German.lng", "windows-1252", "Diese Ausgabe erstellt kein Abbild."},
                                           NoImageCase{"Ukrainian.lng", "windows-1251", "Ця збірка не створює образ."}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });
#endif

// No replica of the player: a desktop with a larger font gets it here too,
// while the Menu editor keeps the player's.
TEST_F(DiscWindowTest, TakesTheDesktopsFont)
{
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() * 2);
    QApplication::setFont(larger);
    Open();
    const QFont shown = form().CheckAgain->font();
    const QFont menuEditor = world.menuEditor->New->font();
    QApplication::setFont(desktop);
    EXPECT_EQ(shown.pointSizeF(), larger.pointSizeF());
    EXPECT_EQ(shown.family(), larger.family());
    EXPECT_NE(menuEditor.pointSizeF(), larger.pointSizeF());
}

// Windows takes open= up to its first blank: a player in a folder with a
// blank in its name starts only when quoted. The check reads the quoted
// value as the player, and the window shows it again as written.
TEST_F(DiscWindowTest, APlayerPathWithABlankIsWrittenQuotedAndFoundOnTheDisc)
{
    world.folder.Write("Project/My Player/Start Menu.exe", "MZ");
    const auto aboutThePlayer = [this] {
        std::vector<QString> texts;
        for (const QString& text : Findings())
            if (text.contains("player program"))
                texts.push_back(text);
        return texts;
    };
    Open();
    Answer("Project/My Player/Start Menu.exe");
    ClickAndCheck(form().BrowsePlayer);
    ClickAndCheck(form().WriteAutorun);
    EXPECT_EQ(world.folder.Read("Project/autorun.inf"), "[autorun]\r\nopen=\"My Player\\Start Menu.exe\"\r\n");
    EXPECT_EQ(aboutThePlayer(), std::vector<QString>{});

    form().close();
    Open();
    EXPECT_EQ(form().EPlayer->text().toStdString(), "\"My Player\\Start Menu.exe\"");
    EXPECT_EQ(aboutThePlayer(), std::vector<QString>{});
}

#ifdef VARNADEL_DISC_IMAGE
// Closing the window, as by its title bar, while an image is made: the job
// is cancelled, nothing is left in the image's folder, no box comes, and the
// window opened again can make an image.
TEST_F(DiscWindowTest, ClosingTheWindowStopsTheImageAndLeavesNoFile)
{
    // Shared with the image's thread, which a failed test leaves to the window's end.
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // Holds the image at its start until it is cancelled.
    form().makeImage = [cancelled](const std::string& disc, const std::string& image, const std::string& label,
                                   const ImageProgress& progress) {
        return MakeDiscImage(disc, image, label, [&](std::uint64_t written, std::uint64_t total) {
            while (progress(written, total))
                std::this_thread::yield();
            *cancelled = true;
            return false;
        });
    };
    Open();
    Answer("out/disc.iso");
    world.toolkit.yesNoAnswers.push_back(true);  // to a question before the image starts, were there one
    ClickAndCheck(form().MakeImage);
    ASSERT_TRUE(form().Making());
    world.toolkit.yesNoAnswers = {true};  // stop it and close
    form().close();
    EXPECT_FALSE(form().isVisible());
    ASSERT_TRUE(WaitForImage());
    EXPECT_TRUE(*cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(world.folder.Path() / "out"));
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Error), std::vector<QString>{});  // a closed window is no failure
    for (const QString& message : world.toolkit.TextsOf(Kind::Message))
        EXPECT_FALSE(message.contains("image has been made")) << message.toStdString();

    Open();
    EXPECT_TRUE(form().MakeImage->isEnabled());
    EXPECT_FALSE(form().Cancel->isEnabled());
}
#endif

// The meter of the disc's size is in sight with or without findings: half a
// CD of 368,640,000 bytes, with the fixture's four files of a block each.
TEST_F(DiscWindowTest, TheSpaceMeterSaysWhatTheDiscTakes)
{
    world.folder.Write("Project/half.bin", "");
    std::filesystem::resize_file(world.folder.Path() / "Project" / "half.bin", 368640000);  // sparse
    Open();
    EXPECT_TRUE(form().SpaceMeter->isVisible());
    EXPECT_EQ(form().SpaceMeter->text(), "On the disc: 368.6 MB: 50 % of a CD, 8 % of a DVD");
}

}  // namespace
