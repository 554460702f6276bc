// Every caption of the three editors, the menu preview and the disc window against the line of
// the language file it comes from, in every shipped language and in one whose lines are all numbered
// (so that a caption taken from another line shows even where two lines agree).
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <QToolButton>
#include <array>

#ifdef _WIN32
#define NOMINMAX  // std::min below
#include <windows.h>
#endif

#include "World.h"

namespace {

struct Language {
    const char* file;
    const char* codePage;
    unsigned codePageNumber;  // Windows' number for it
};

void PrintTo(const Language& c, std::ostream* os) { *os << c.file; }

const Language kShipped[] = {
    {"English.lng", "windows-1252", 1252}, {"German.lng", "windows-1252", 1252}, {"Ukrainian.lng", "windows-1251", 1251}};
const Language kNumbered{"Numbered.lng", "windows-1252", 1252};

// How a caption is made from its line.
enum class Made {
    AsIs,
    MenuEditorTitle,     // "Varnadel 1.6 [" line "]"
    SectionEditorTitle,  // "Varnadel 1.6  [" line "]"
    PreviewTitle,        // "Varnadel 1.6 [" line without its "&" "]"
    KeyTip,              // line without its "&", " (F5)"
    WithColon,           // line ":"
    TenNumbered,         // line " 1" ... line " 10", one for each of the ten buttons
};

struct Caption {
    const char* control;
    QString (*shown)(World&);
    int line;
    Made made = Made::AsIs;
};

template <typename Buttons>
QString Joined(const Buttons& buttons)
{
    QStringList captions;
    for (const QAbstractButton* button : buttons)
        captions << button->text();
    return captions.join(QLatin1Char('|'));
}

const Caption kMenuEditor[] = {
    {"window", [](World& w) { return w.menuEditor->windowTitle(); }, 6, Made::MenuEditorTitle},
    {"New", [](World& w) { return w.menuEditor->New->text(); }, 1},
    {"Load", [](World& w) { return w.menuEditor->Load->text(); }, 2},
    {"Save", [](World& w) { return w.menuEditor->Save->text(); }, 3},
    {"Colour", [](World& w) { return w.menuEditor->Colour->text(); }, 4},
    {"Redaktor", [](World& w) { return w.menuEditor->Redaktor->text(); }, 5},
    {"SB1 to SB10", [](World& w) { return Joined(w.menuEditor->SB); }, 7, Made::TenNumbered},
    {"Label1", [](World& w) { return w.menuEditor->Label1->text(); }, 8},
    {"Label2", [](World& w) { return w.menuEditor->Label2->text(); }, 9, Made::WithColon},
    {"Back", [](World& w) { return w.menuEditor->Back->text(); }, 10},
    {"SpeedButton2", [](World& w) { return w.menuEditor->SpeedButton2->text(); }, 11},
    {"ST1 with the pointer on the title strip",
     [](World& w) {
         QTest::mouseMove(w.menuEditor->Label1, {2, 2});  // no pointer handling there
         QTest::mouseMove(w.menuEditor->StaticText2, {2, 2});
         return w.menuEditor->ST1->text();
     },
     9},
    {"TryMenu's tip", [](World& w) { return w.menuEditor->TryMenu->toolTip(); }, 31, Made::KeyTip},
    {"MakeDisc's tip", [](World& w) { return w.menuEditor->MakeDisc->toolTip(); }, 33},
};

const Caption kColourEditor[] = {
    {"window", [](World& w) { return w.colourEditor->windowTitle(); }, 4},
    {"New", [](World& w) { return w.colourEditor->New->text(); }, 20},
    {"Load", [](World& w) { return w.colourEditor->Load->text(); }, 2},
    {"Save", [](World& w) { return w.colourEditor->Save->text(); }, 3},
    {"Browse", [](World& w) { return w.colourEditor->Browse->text(); }, 11},
    {"Exit", [](World& w) { return w.colourEditor->Exit->text(); }, 10},
    {"Fon", [](World& w) { return w.colourEditor->Fon->text(); }, 26},
    {"POpys", [](World& w) { return w.colourEditor->POpys->text(); }, 9},
    {"PPut", [](World& w) { return w.colourEditor->PPut->text(); }, 27},
    {"FonF", [](World& w) { return w.colourEditor->FonF->text(); }, 21},
    {"PPopF", [](World& w) { return w.colourEditor->PPopF->text(); }, 22},
    {"PPutF", [](World& w) { return w.colourEditor->PPutF->text(); }, 22},
    {"SB1 to SB10", [](World& w) { return Joined(w.colourEditor->SB); }, 15, Made::TenNumbered},
    {"ST1", [](World& w) { return w.colourEditor->ST1->text(); }, 9},
    {"ST2", [](World& w) { return w.colourEditor->ST2->text(); }, 27},
};

const Caption kSectionEditor[] = {
    {"window", [](World& w) { return w.sectionEditor->windowTitle(); }, 5, Made::SectionEditorTitle},
    {"New", [](World& w) { return w.sectionEditor->New->text(); }, 1},
    {"Load", [](World& w) { return w.sectionEditor->Load->text(); }, 2},
    {"Save", [](World& w) { return w.sectionEditor->Save->text(); }, 3},
    {"Back", [](World& w) { return w.sectionEditor->Back->text(); }, 6},
    {"Label1", [](World& w) { return w.sectionEditor->Label1->text(); }, 28},
    {"Label2", [](World& w) { return w.sectionEditor->Label2->text(); }, 8},
    {"Label3", [](World& w) { return w.sectionEditor->Label3->text(); }, 29},
    {"Label4", [](World& w) { return w.sectionEditor->Label4->text(); }, 14},
    {"Browse", [](World& w) { return w.sectionEditor->Browse->text(); }, 23},
    {"SpeedButton1", [](World& w) { return w.sectionEditor->SpeedButton1->text(); }, 13},
    {"SpeedButton2", [](World& w) { return w.sectionEditor->SpeedButton2->text(); }, 11},
    {"SB1 to SB10", [](World& w) { return Joined(w.sectionEditor->SB); }, 15, Made::TenNumbered},
    {"ST1", [](World& w) { return w.sectionEditor->ST1->text(); }, 9},
    {"ST2", [](World& w) { return w.sectionEditor->ST2->text(); }, 27},
};

const Caption kMenuPreview[] = {
    {"window", [](World& w) { return w.menuPreview->windowTitle(); }, 31, Made::PreviewTitle},
    {"Menu description", [](World& w) { return w.menuPreview->Menu.description->text(); }, 9},
    {"Menu Browse", [](World& w) { return w.menuPreview->Menu.browse->text(); }, 11},
    {"Menu Exit", [](World& w) { return w.menuPreview->Menu.exit->text(); }, 10},
    {"Section description", [](World& w) { return w.menuPreview->Section.description->text(); }, 9},
    {"Section path box", [](World& w) { return w.menuPreview->Section.strip->text(); }, 27},
    {"Section Browse", [](World& w) { return w.menuPreview->Section.browse->text(); }, 11},
    {"Section Back", [](World& w) { return w.menuPreview->Section.exit->text(); }, 13},
};

const Caption kDiscWindow[] = {
    {"window", [](World& w) { return w.windows.disc->windowTitle(); }, 33, Made::MenuEditorTitle},
    {"CheckAgain", [](World& w) { return w.windows.disc->CheckAgain->text(); }, 38},
    {"PlayerLabel", [](World& w) { return w.windows.disc->PlayerLabel->text(); }, 34},
    {"BrowsePlayer", [](World& w) { return w.windows.disc->BrowsePlayer->text(); }, 23},
    {"IconLabel", [](World& w) { return w.windows.disc->IconLabel->text(); }, 35},
    {"BrowseIcon", [](World& w) { return w.windows.disc->BrowseIcon->text(); }, 23},
    {"DiscLabelLabel", [](World& w) { return w.windows.disc->DiscLabelLabel->text(); }, 36},
    {"WriteAutorun", [](World& w) { return w.windows.disc->WriteAutorun->text(); }, 37},
    {"MakeImage", [](World& w) { return w.windows.disc->MakeImage->text(); }, 39},
    {"Cancel", [](World& w) { return w.windows.disc->Cancel->text(); }, 40},
};

// A caption's text as a title shows it: "&&" is an ampersand, any other "&" marks a key.
QString WithoutKeyMark(const QString& line)
{
    QString plain;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('&') && ++i == line.size())
            break;
        plain += line[i];
    }
    return plain;
}

// Bytes of the language's code page as text.
QString Decoded(const std::string& bytes, const Language& language)
{
#ifdef _WIN32
    // Qt for Windows has no ICU: Windows' own conversion, by the page's number.
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<std::size_t>(MultiByteToWideChar(language.codePageNumber, 0, bytes.data(),
                                                              static_cast<int>(bytes.size()), text.data(),
                                                              static_cast<int>(text.size()))));
    return QString::fromStdWString(text);
#else
    QStringDecoder decoder(language.codePage);
    return decoder.decode(QByteArray::fromStdString(bytes));
#endif
}

// The lines of the file, read and decoded here, apart from the program.
std::array<QString, kLanguageLines> LinesOf(const std::string& bytes, const Language& language)
{
    std::array<QString, kLanguageLines> lines;
    std::size_t begin = 0;
    for (QString& line : lines) {
        const std::size_t lf = std::min(bytes.find('\n', begin), bytes.size());
        std::string text = bytes.substr(std::min(begin, bytes.size()), lf - std::min(begin, bytes.size()));
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        line = Decoded(text, language);
        begin = lf + 1;
    }
    return lines;
}

QString Expected(const Caption& caption, const std::array<QString, kLanguageLines>& lines)
{
    const QString& line = lines.at(static_cast<std::size_t>(caption.line - 1));
    switch (caption.made) {
    case Made::AsIs:
        return line;
    case Made::MenuEditorTitle:
        return "Varnadel 1.6 [" + line + "]";
    case Made::SectionEditorTitle:
        return "Varnadel 1.6  [" + line + "]";
    case Made::PreviewTitle:
        return "Varnadel 1.6 [" + WithoutKeyMark(line) + "]";
    case Made::KeyTip:
        return WithoutKeyMark(line) + " (F5)";
    case Made::WithColon:
        return line + ":";
    case Made::TenNumbered: {
        QStringList captions;
        for (int k = 1; k <= 10; ++k)
            captions << line + " " + QString::number(k);
        return captions.join(QLatin1Char('|'));
    }
    }
    return {};
}

class WindowCaptions : public ::testing::TestWithParam<Language> {
protected:
    template <std::size_t N>
    void ExpectCaptions(const char* window, const Caption (&captions)[N], const std::array<QString, kLanguageLines>& lines)
    {
        for (const Caption& caption : captions)
            EXPECT_EQ(caption.shown(world).toStdString(), Expected(caption, lines).toStdString())
                << window << " " << caption.control << " (line " << caption.line << ")";
    }

    World world{true, GetParam().codePage};
};

// English is the language of the start; the others are chosen with the language button.
TEST_P(WindowCaptions, ComeFromTheirLanguageLines)
{
    const std::string file = std::string("Languages/") + GetParam().file;
    if (file == "Languages/Numbered.lng") {
        std::string numbered;
        for (int n = 1; n <= kLanguageLines; ++n)
            numbered += "Line " + std::to_string(n) + "\r\n";
        world.folder.Write(file, numbered);
    }
    if (file != "Languages/English.lng") {
        world.toolkit.fileAnswers = {QString::fromStdString(world.File(file))};
        QTest::mouseClick(world.menuEditor->BitBtn1, Qt::LeftButton);
    }
    const auto lines = LinesOf(world.folder.Read(file), GetParam());
    world.menuEditor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(world.menuEditor.get()));
    ExpectCaptions("Menu editor", kMenuEditor, lines);

    QTest::mouseClick(world.menuEditor->Colour, Qt::LeftButton);
    ASSERT_TRUE(world.colourEditor->isVisible());
    ExpectCaptions("Colour editor", kColourEditor, lines);
    world.colourEditor->close();

    QTest::mouseClick(world.menuEditor->TryMenu, Qt::LeftButton);
    ASSERT_TRUE(world.menuPreview->isVisible());
    ExpectCaptions("Menu preview", kMenuPreview, lines);
    world.menuPreview->close();

    QTest::mouseClick(world.menuEditor->MakeDisc, Qt::LeftButton);
    ASSERT_TRUE(world.windows.disc->isVisible());
    ExpectCaptions("Disc window", kDiscWindow, lines);
    world.windows.disc->close();

    QTest::mouseClick(world.menuEditor->Redaktor, Qt::LeftButton);
    ASSERT_TRUE(world.sectionEditor->isVisible());
    ExpectCaptions("Section editor", kSectionEditor, lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowCaptions,
                         ::testing::Values(kShipped[0], kShipped[1], kShipped[2], kNumbered),
                         [](const auto& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

// A language added to the shipped ones gets its captions checked above.
TEST(ShippedLanguages, AreTheOnesWhoseCaptionsAreChecked)
{
    QStringList checked;
    for (const Language& language : kShipped)
        checked << language.file;
    World world;
    EXPECT_EQ(QDir(QString::fromStdString(world.File("Languages"))).entryList({"*.lng"}, QDir::Files, QDir::Name),
              checked);
}

}  // namespace
