#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Platform.h"
#include "World.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using Kind = ScriptedToolkit::Kind;

// Answers the next language dialog with path (nullopt: cancel) and clicks the language button.
void ChooseLanguage(World& world, const std::optional<std::string>& path)
{
    world.toolkit.fileAnswers.push_back(path ? std::optional<QString>(QString::fromStdString(*path)) : std::nullopt);
    QTest::mouseClick(world.menuEditor->BitBtn1, Qt::LeftButton);
}

// A file below the base folder as Settings.auf keeps it: from the base folder, with the system's separator.
std::string RememberedBelow(const std::string& folder, const std::string& file)
{
    return folder + platform::kSeparator + file;
}

std::string WithCrLf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (std::size_t begin = 0, end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        lines.push_back(bytes.substr(begin, end - begin));
    return lines;
}

// A shipped language, the code page it is written in, and what the windows show in it.
struct Shipped {
    const char* file;
    const char* codePage;
    const char16_t* title;
    const char16_t* newButton;
    const char16_t* lastMenuButton;
    const char16_t* descriptionLabel;
    const char16_t* exitButton;
    const char16_t* colourEditorTitle;
    const char16_t* sectionEditorTitle;
    const char16_t* previewTitle;
};

// Shows the Colour editor and the Section editor as a user would, and their
// captions; then goes back to the Menu editor.
std::pair<QString, QString> OtherWindowTitles(World& world)
{
    QTest::mouseClick(world.menuEditor->Colour, Qt::LeftButton);
    const QString colour = world.colourEditor->windowTitle();
    world.colourEditor->close();
    QTest::mouseClick(world.menuEditor->Redaktor, Qt::LeftButton);
    const QString sections = world.sectionEditor->windowTitle();
    QTest::mouseClick(world.sectionEditor->Back, Qt::LeftButton);
    return {colour, sections};
}

void PrintTo(const Shipped& c, std::ostream* os) { *os << c.file; }

class ShippedLanguage : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedLanguage, SwitchingToItShowsItsTextsAndBackShowsEnglish)
{
    const Shipped& c = GetParam();
    World world(true, c.codePage);
    TForm1& form = *world.menuEditor;
    const std::string path = world.File(std::string("Languages/") + c.file);
    ChooseLanguage(world, path);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf16(c.title));
    EXPECT_EQ(form.New->text(), QString::fromUtf16(c.newButton));
    EXPECT_EQ(form.SB[9]->text(), QString::fromUtf16(c.lastMenuButton));
    EXPECT_EQ(form.Label2->text(), QString::fromUtf16(c.descriptionLabel));
    EXPECT_EQ(form.Back->text(), QString::fromUtf16(c.exitButton));
    EXPECT_EQ(world.folder.Read("Settings.auf"), RememberedBelow("Languages", c.file));
    EXPECT_EQ(OtherWindowTitles(world),
              std::make_pair(QString::fromUtf16(c.colourEditorTitle), QString::fromUtf16(c.sectionEditorTitle)));
    QTest::mouseClick(form.TryMenu, Qt::LeftButton);
    EXPECT_EQ(world.menuPreview->windowTitle(), QString::fromUtf16(c.previewTitle));

    ChooseLanguage(world, world.File("Languages/English.lng"));
    EXPECT_EQ(form.windowTitle(), "Varnadel 1.6 [Menu Editor]");
    EXPECT_EQ(form.SB[9]->text(), "Menu item 10");
    EXPECT_EQ(form.Label2->text(), "Description:");
    EXPECT_EQ(OtherWindowTitles(world), std::make_pair(QString("Colour"), QString("Varnadel 1.6  [Section Editor]")));
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Error).empty());
}

// Every line in its place: a missing or extra line would move every later text
// to another role, and a character outside the code page would show as garbage.
TEST_P(ShippedLanguage, FileHasEveryLineOfTheEnglishOneInItsCodePage)
{
    const Shipped& c = GetParam();
    World world(true, c.codePage);
    const std::string bytes = world.folder.Read(std::string("Languages/") + c.file);
    const auto lines = LinesOf(bytes);
    const auto english = LinesOf(world.folder.Read("Languages/English.lng"));
    ASSERT_EQ(WithCrLf(lines), bytes) << "every line ends in CR LF";
    ASSERT_EQ(lines.size(), english.size());
    const AnsiCodePage codePage(c.codePage);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(lines[n].empty(), english[n].empty()) << "line " << n + 1;
        EXPECT_LE(lines[n].size(), 255u) << "line " << n + 1;
        const QString text = codePage.ToText(lines[n]);
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << "line " << n + 1;
        EXPECT_EQ(codePage.ToBytes(text), lines[n]) << "line " << n + 1;
    }
}

// The width a button's caption takes: its text, and its picture beside it.
int CaptionWidth(const QAbstractButton& button)
{
    const int text = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&')));
    return button.icon().isNull() ? text : text + button.iconSize().width() + 4;
}

// A translation must fit the windows' fixed places: a flat button elides a caption
// that is too wide, and a label runs under the field beside it.
TEST_P(ShippedLanguage, EveryTextFitsItsControl)
{
    const Shipped& c = GetParam();
    World world(true, c.codePage);
    ChooseLanguage(world, world.File(std::string("Languages/") + c.file));
    world.colourEditor->show();
    world.sectionEditor->show();
    world.menuPreview->Open();
    TForm1& menu = *world.menuEditor;
    TForm3& sections = *world.sectionEditor;

    for (QWidget* window :
         std::initializer_list<QWidget*>{&menu, world.colourEditor.get(), &sections, world.menuPreview.get()})
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty() && window->rect().contains(button->geometry())) {
                EXPECT_LE(CaptionWidth(*button), button->width() - 6)
                    << window->objectName().toStdString() << " " << button->text().toStdString();
            }
        }

    const std::pair<const QLabel*, const QWidget*> labelled[] = {
        {menu.Label1, menu.Edit1},          {menu.Label2, menu.Edit2},      {sections.Label1, sections.ComboBox1},
        {sections.Label2, sections.ENazv}, {sections.Label3, sections.EOpys}, {sections.Label4, sections.EPath}};
    for (const auto& [label, field] : labelled)
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), field->x())
            << label->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShippedLanguage,
    ::testing::Values(Shipped{"Ukrainian.lng", "windows-1251", u"Varnadel 1.6 [Редактор меню]", u"&Новий",
                              u"Пункт меню 10", u"Опис:", u"В&ихід", u"Кольори",
                              u"Varnadel 1.6  [Розділи]", u"Varnadel 1.6 [Спробувати меню]"},
                      Shipped{"German.lng", "windows-1252", u"Varnadel 1.6 [Menüeditor]", u"&Neu",
                              u"Menüpunkt 10", u"Erklärung:", u"&Ende", u"Farben",
                              u"Varnadel 1.6  [Rubrikeneditor]", u"Varnadel 1.6 [Menü testen]"}),
    [](const auto& info) { return std::string(info.param.codePage).substr(8); });

class LanguageSwitch : public ::testing::Test {
protected:
    TForm1& form() { return *world.menuEditor; }
    void Choose(const std::string& relative) { ChooseLanguage(world, world.File(relative)); }

    World world;
};

TEST_F(LanguageSwitch, OpenColourEditorKeepsItsCaptionsUntilShownAgain)
{
    QTest::mouseClick(form().Colour, Qt::LeftButton);
    Choose("Languages/German.lng");
    EXPECT_EQ(world.colourEditor->windowTitle(), "Colour");
    EXPECT_EQ(world.colourEditor->Fon->text(), "&Background");
    world.colourEditor->hide();
    QTest::mouseClick(form().Colour, Qt::LeftButton);
    EXPECT_EQ(world.colourEditor->windowTitle(), "Farben");
    EXPECT_EQ(world.colourEditor->Load->text(), form().Load->text());
}

TEST_F(LanguageSwitch, DialogStartsInLanguagesAndOffersTheLastChoiceAgain)
{
    Choose("Languages/German.lng");
    ChooseLanguage(world, std::nullopt);
    ASSERT_EQ(world.toolkit.fileDialogsRun.size(), 2u);
    const FileDialogRequest& first = world.toolkit.fileDialogsRun[0];
    EXPECT_EQ(first.title, "Choose language");
    EXPECT_EQ(first.filter, "Language Files|*.lng");
    EXPECT_EQ(first.directory, QString::fromStdString(world.File("Languages/")));
    EXPECT_EQ(first.fileName, "");
    EXPECT_TRUE(first.pathMustExist);
    EXPECT_FALSE(first.fileMustExist);
    EXPECT_EQ(world.toolkit.fileDialogsRun[1].fileName, QString::fromStdString(world.File("Languages/German.lng")));
}

TEST_F(LanguageSwitch, ResetsTheMenuCaptionsAndLeavesEverythingElse)
{
    const std::string project = "caption\r\n";
    world.folder.Write("Project/Autorun/Autorun.auf", project);
    world.folder.Write("Project/Autorun/Settings.auf", project);
    world.folder.Write("Project/Autorun/Colour.auf", project);
    world.model.Item(2).description = "Two";
    world.model.SectionOf(3).Entry(4).path = "\\Tools\\run.exe";
    world.colours.BackgroundColour = "clRed";
    QTest::mouseClick(form().SB[1], Qt::LeftButton);
    form().Edit1->setText("Games");
    form().SBMouseMove(2);

    Choose("Languages/German.lng");

    for (int k = 1; k <= 10; ++k) {
        const std::string caption = "Men\xfcpunkt " + std::to_string(k);
        EXPECT_EQ(world.model.Item(k).caption, caption);
        EXPECT_EQ(world.model.DefaultMenuCaption(k), caption);
        EXPECT_EQ(form().SB[k - 1]->text(), QString::fromLatin1(caption));
    }
    EXPECT_EQ(form().Label1->text(), "Name:");
    EXPECT_EQ(form().SpeedButton2->text(), "&CD anzeigen");
    EXPECT_EQ(world.model.Item(2).description, "Two");
    EXPECT_EQ(world.model.SelectedItem, 2);
    EXPECT_FALSE(world.model.MenuSaved);
    EXPECT_EQ(form().Edit1->text(), "Games");
    EXPECT_EQ(form().Edit2->text(), "Two");
    EXPECT_EQ(form().ST1->text(), "Two");
    EXPECT_EQ(world.model.SectionOf(3).Entry(4).path, "\\Tools\\run.exe");
    EXPECT_EQ(world.colours.BackgroundColour, "clRed");
    for (const char* file : {"Autorun.auf", "Settings.auf", "Colour.auf"})
        EXPECT_EQ(world.folder.Read(std::string("Project/Autorun/") + file), project) << file;
    EXPECT_TRUE(world.toolkit.shown.size() == 1u && world.toolkit.shown[0].kind == Kind::FileDialog);
}

TEST_F(LanguageSwitch, ChoiceIsRememberedAloneAndTheNextStartUsesIt)
{
    Choose("Languages/German.lng");
    EXPECT_EQ(world.folder.Read("Settings.auf"), RememberedBelow("Languages", "German.lng"));
    world.language = LanguageTable{};
    TForm1 restarted(world);
    EXPECT_EQ(restarted.windowTitle(), "Varnadel 1.6 [Men\u00fceditor]");
}

TEST_F(LanguageSwitch, ShortFileTakesItsLinesAndTheLaterEntriesKeepThePreviousTexts)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 11; ++n)
        lines.push_back("t" + std::to_string(n));
    world.folder.Write("Languages/Short.lng", WithCrLf(lines));
    const LanguageTable english = world.language;

    Choose("Languages/Short.lng");

    EXPECT_EQ(form().New->text(), "t1");
    EXPECT_EQ(form().Redaktor->text(), "t5");
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [t6]");
    EXPECT_EQ(form().SB[0]->text(), "t7 1");
    EXPECT_EQ(form().Label1->text(), "t8");
    EXPECT_EQ(form().Label2->text(), "t9:");
    EXPECT_EQ(form().Back->text(), "t10");
    EXPECT_EQ(form().SpeedButton2->text(), "t11");
    EXPECT_EQ(world.language.LanguageText(12), "");
    for (int n = 13; n <= 30; ++n)
        EXPECT_EQ(world.language.LanguageText(n), english.LanguageText(n)) << "entry " << n;
}

TEST_F(LanguageSwitch, UnwritableSettingsFileIsReportedAndTheTextsStillApply)
{
    std::filesystem::create_directory(world.folder.Path() / "Settings.auf");
    Choose("Languages/German.lng");
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [Men\u00fceditor]");
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QString::fromStdString(world.File("Settings.auf"))));
    EXPECT_TRUE(std::filesystem::is_directory(world.folder.Path() / "Settings.auf"));
}

// After a first choice and an edited caption, a second use of the dialog that
// must change nothing: neither the texts, the caption nor the remembered file.
struct NoChange {
    const char* name;
    std::optional<std::string> answer;  // below the base folder; nullopt: cancel
};

void PrintTo(const NoChange& c, std::ostream* os) { *os << c.name; }

class LanguageSwitchThatChangesNothing : public LanguageSwitch, public ::testing::WithParamInterface<NoChange> {};

TEST_P(LanguageSwitchThatChangesNothing, KeepsTextsCaptionsAndTheRememberedFile)
{
    Choose("Languages/German.lng");
    QTest::mouseClick(form().SB[0], Qt::LeftButton);
    form().Edit1->setText("Mine");
    const LanguageTable german = world.language;
    const std::string remembered = world.folder.Read("Settings.auf");

    ChooseLanguage(world, GetParam().answer ? std::optional(world.File(*GetParam().answer)) : std::nullopt);

    EXPECT_EQ(world.language.entries, german.entries);
    EXPECT_EQ(world.model.Item(1).caption, "Mine");
    EXPECT_EQ(form().SB[0]->text(), "Mine");
    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [Men\u00fceditor]");
    EXPECT_EQ(world.folder.Read("Settings.auf"), remembered);
    EXPECT_EQ(world.toolkit.shown.size(), 2u) << "only the two dialogs";
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageSwitchThatChangesNothing,
                         ::testing::Values(NoChange{"Cancelled", std::nullopt},
                                           NoChange{"TypedNameOfAMissingFile", "Languages/Missing.lng"},
                                           NoChange{"Folder", "Languages"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program settings file gives back its first line and 255 bytes of it: a
// path it could not give back whole would name another file at the next start.
// The files lie outside the base folder, so that their whole path is kept.
struct PathToRemember {
    const char* name;
    std::size_t length;   // of the whole path
    const char* breaker;  // bytes at the start of the file name
    const char* refusal;  // part of the error box; nullptr: chosen
};

void PrintTo(const PathToRemember& c, std::ostream* os) { *os << c.name; }

class LanguagePathToRemember : public LanguageSwitch, public ::testing::WithParamInterface<PathToRemember> {};

TEST_P(LanguagePathToRemember, OnlyAPathThatSettingsCanGiveBackIsChosen)
{
    const PathToRemember& c = GetParam();
    std::filesystem::create_directory(world.folder.Path() / "Base");
    world.baseDirectory = world.File("Base");
    const std::string prefix = world.File(c.breaker);
    ASSERT_LT(prefix.size() + 4, c.length);
    const std::string name = c.breaker + std::string(c.length - prefix.size() - 4, 'l') + ".lng";
    // A refused path is refused before it is read, so its file need not exist
    // (and on Windows no file name can hold a line break).
    const std::string path = c.refusal ? world.File(name) : world.folder.Write(name, "&Neu\r\n");
    ASSERT_EQ(path.size(), c.length);

    ChooseLanguage(world, path);

    const auto errors = world.toolkit.TextsOf(Kind::Error);
    if (!c.refusal) {
        EXPECT_EQ(form().New->text(), "&Neu");
        EXPECT_EQ(world.folder.Read("Base/Settings.auf"), path);
        EXPECT_TRUE(errors.empty());
    } else {
        EXPECT_EQ(form().New->text(), "&New");
        EXPECT_FALSE(world.folder.Exists("Base/Settings.auf"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].contains(c.refusal)) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromStdString(path)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguagePathToRemember,
                         ::testing::Values(PathToRemember{"Fits", 255, "", nullptr},
                                           PathToRemember{"TooLong", 256, "", "longer than the 255 bytes"},
                                           PathToRemember{"LineBreak", 255, "a\n", "line break"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which form of the chosen file Settings.auf keeps, by where the file lies.
struct StoredForm {
    const char* name;
    std::string base;  // the BaseDirectory, below the test's folder; empty: the folder itself
    std::string file;  // below the test's folder
    bool relative;     // kept from the BaseDirectory, else the whole path
};

void PrintTo(const StoredForm& c, std::ostream* os) { *os << c.name; }

class LanguageStoredForm : public LanguageSwitch, public ::testing::WithParamInterface<StoredForm> {};

TEST_P(LanguageStoredForm, IsFromTheBaseDirectoryExactlyForAFileBelowIt)
{
    const StoredForm& c = GetParam();
    namespace fs = std::filesystem;
#ifdef _WIN32
    if (world.File(c.file).size() >= 260)
        GTEST_SKIP() << "a path that long cannot be opened on Windows";
#endif
    if (!c.base.empty()) {
        fs::create_directories(world.folder.Path() / c.base);
        world.baseDirectory = world.File(c.base);
    }
    if (!world.folder.Exists(c.file))
        world.folder.Write(c.file, world.folder.Read("Languages/German.lng"));

    Choose(c.file);

    EXPECT_EQ(form().windowTitle(), "Varnadel 1.6 [Men\u00fceditor]");
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Error).empty());
    const std::string settings = c.base.empty() ? "Settings.auf" : c.base + "/Settings.auf";
    EXPECT_EQ(world.folder.Read(settings), c.relative ? RememberedBelow("Languages", "German.lng") : world.File(c.file));
}

// Deep enough that the whole path of a file below it passes the 255 bytes.
const std::string kDeep = std::string(120, 'd') + "/" + std::string(120, 'e');

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageStoredForm,
    ::testing::Values(StoredForm{"BelowTheBase", "", "Languages/German.lng", true},
                      StoredForm{"OutsideTheBase", "Base", "Languages/German.lng", false},
                      StoredForm{"BaseNameBeginsTheFolderName", "Lang", "Languages/German.lng", false},
                      StoredForm{"BelowADeepBase", kDeep, kDeep + "/Languages/German.lng", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder moved whole (renamed, or a stick that gets another drive letter)
// starts in the language chosen below it; a whole path still counts.
TEST(MovedFolder, StartsInTheLanguageChosenBelowIt)
{
    namespace fs = std::filesystem;
    World world;
    ChooseLanguage(world, world.File("Languages/German.lng"));
    const fs::path folder = world.folder.Path();
    const fs::path moved = folder.string() + "-moved";
    fs::current_path(folder.parent_path());
    fs::rename(folder, moved);
    fs::current_path(moved);
    {
        ScriptedToolkit toolkit;
        const Program started(toolkit, AnsiCodePage("windows-1252"));
        EXPECT_EQ(started.menuEditor->windowTitle(), "Varnadel 1.6 [Men\u00fceditor]");
    }
    {
        ScriptedToolkit toolkit;
        const std::string ukrainian = platform::CurrentDirectory().value() + platform::kSeparator
                                      + RememberedBelow("Languages", "Ukrainian.lng");
        std::ofstream(moved / "Settings.auf", std::ios::binary) << ukrainian;
        const Program started(toolkit, AnsiCodePage("windows-1251"));
        EXPECT_EQ(started.menuEditor->windowTitle(), QString::fromUtf16(u"Varnadel 1.6 [Редактор меню]"));
    }
    fs::current_path(folder.parent_path());
    fs::rename(moved, folder);
    fs::current_path(folder);
}

// Windows: a file whose name the ANSI code page cannot write is refused by
// name; its look-alike beside it ("L\u00f3dz.lng") is neither read nor remembered.
TEST_F(LanguageSwitch, AFileTheCodePageCannotNameIsRefused)
{
#ifndef _WIN32
    GTEST_SKIP() << "file names are bytes here, whatever they are";
#else
    if (GetACP() != 1252)
        GTEST_SKIP() << "the name is chosen for code page 1252";
    world.folder.Write("Languages/L\xf3" "dz.lng", "&Neu\r\n");
    const QString chosen = QString::fromStdString(world.File("Languages/")) + QStringLiteral("\u0141\u00f3d\u017a.lng");
    world.toolkit.fileAnswers = {chosen};
    form().BitBtn1Click();
    EXPECT_EQ(form().New->text(), "&New");
    EXPECT_FALSE(world.folder.Exists("Settings.auf"));
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QStringLiteral("The language file \"%1\" cannot be chosen: its name has characters that the "
                                        "system's code page cannot write.").arg(chosen))
        << errors[0].toStdString();
#endif
}

}  // namespace
