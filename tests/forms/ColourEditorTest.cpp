#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <functional>

#include "Keyboard.h"
#include "Named.h"
#include "PaintedColour.h"
#include "PlacedAsTable.h"
#include "World.h"

namespace {

using Kind = ScriptedToolkit::Kind;

const char kColourFile[] = "Project/Autorun/Colour.auf";
const QColor kRed(255, 0, 0);

QColor BackgroundOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor TextOf(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
QColor TextOf(const QToolButton* button) { return button->palette().color(QPalette::ButtonText); }

std::vector<std::string> Fields(const ColourScheme& s)
{
    return {s.BackgroundColour, s.DescriptionBoxColour, s.PathBoxColour,
            s.ButtonFontColour, s.DescriptionFontColour, s.PathFontColour};
}

class ColourEditor : public ::testing::Test {
protected:
    TForm2& form() { return *world.colourEditor; }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ShowForm()
    {
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    }

    // The colours of the six parts of the sample, in the order of the scheme's fields.
    std::array<std::vector<QColor>, 6> Sample()
    {
        std::vector<QColor> buttonTexts;
        for (QToolButton* button : form().SB)
            buttonTexts.push_back(TextOf(button));
        buttonTexts.push_back(TextOf(form().Browse));
        buttonTexts.push_back(TextOf(form().Exit));
        return {{{form().Shape1->Fill()}, {BackgroundOf(form().ST1)}, {BackgroundOf(form().ST2)},
                 buttonTexts, {TextOf(form().ST1)}, {TextOf(form().ST2)}}};
    }

    World world;
};

TEST_F(ColourEditor, StartsWithTheDefaultSampleAndAnEmptyScheme)
{
    const QColor buttonFace = PaintedColour(0x8000000F);
    const QColor windowText = PaintedColour(0x80000008);
    EXPECT_EQ(buttonFace, QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(form().size(), QSize(508, 338));
    EXPECT_TRUE(form().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form().windowTitle(), "Colour");
    EXPECT_EQ(form().POpys->text(), "&Description                 -->");
    const auto sample = Sample();
    EXPECT_EQ(sample[0], std::vector<QColor>{buttonFace});
    EXPECT_EQ(sample[1], std::vector<QColor>{buttonFace});
    EXPECT_EQ(sample[2], std::vector<QColor>{QColor(0, 0, 128)});
    EXPECT_EQ(std::vector<QColor>(sample[3].begin(), sample[3].end() - 1), std::vector<QColor>(11, windowText));
    EXPECT_EQ(sample[3].back(), QColor(Qt::black));  // Exit
    EXPECT_EQ(sample[4], std::vector<QColor>{windowText});
    EXPECT_EQ(sample[5], std::vector<QColor>{QColor(Qt::white)});
    EXPECT_EQ(Fields(world.colours), Fields(ColourScheme()));
}

// Under a desktop style whose buttons are lighter than its windows.
TEST(EditorsOnAStyledDesktop, WindowsAreTheButtonFaceColourLikeTheSample)
{
    struct RestoredPalette {
        const QPalette before = QApplication::palette();
        ~RestoredPalette() { QApplication::setPalette(before); }
    } restored;
    QPalette styled = restored.before;
    styled.setColor(QPalette::Window, QColor(200, 200, 200));
    styled.setColor(QPalette::Button, QColor(250, 250, 250));
    styled.setColor(QPalette::Base, QColor(255, 255, 230));
    QApplication::setPalette(styled);
    World world;
    const auto shown = [](QWidget& window) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.grab().toImage();
    };
    const QImage colours = shown(*world.colourEditor);
    EXPECT_EQ(QColor(colours.pixel(3, 28)), QColor(250, 250, 250));  // between the two rows of buttons
    EXPECT_EQ(QColor(colours.pixel(10, 300)), QColor(250, 250, 250));  // the sample's background
    const QImage menu = shown(*world.menuEditor);
    EXPECT_EQ(QColor(menu.pixel(3, 28)), QColor(250, 250, 250));      // under the button bar
    EXPECT_EQ(QColor(menu.pixel(490, 300)), QColor(255, 255, 230));  // the caption field keeps its base
    EXPECT_EQ(QColor(shown(*world.sectionEditor).pixel(3, 304)), QColor(250, 250, 250));  // between the frames
}

TEST_F(ColourEditor, ControlsSitAtTheirPlaces)
{
    ExpectPlacedAsTable(form(), TForm2::PlaceTable());
}

// What is drawn: the font the system matched has the control's size and weight,
// is no typewriter face, and the control's text fits inside it.
TEST_F(ColourEditor, TextsAreDrawnInTheirSizesAndFit)
{
    struct Expected {
        const char* control;
        const QWidget* widget;
        QString text;
        int pixelSize;
        bool bold;
    };
    ShowForm();
    for (const auto& [control, widget, text, pixelSize, bold] :
         {Expected{"Form2", &form(), "", 11, false},
          Expected{"Fon", form().Fon, form().Fon->text(), 11, false},
          Expected{"SB10", form().SB[9], form().SB[9]->text(), 11, false},
          Expected{"ST1", form().ST1, form().ST1->text(), 11, true},
          Expected{"ST2", form().ST2, form().ST2->text(), 11, true},
          Expected{"Browse", form().Browse, form().Browse->text(), 9, true},
          Expected{"Exit", form().Exit, form().Exit->text(), 13, true}}) {
        const QFontInfo drawn(widget->font());
        EXPECT_EQ(drawn.pixelSize(), pixelSize) << control;
        EXPECT_EQ(drawn.bold(), bold) << control;
        EXPECT_FALSE(drawn.fixedPitch()) << control << " " << drawn.family().toStdString();
        const QFontMetrics metrics(widget->font());
        EXPECT_LE(metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))), widget->width()) << control;
        EXPECT_LE(metrics.height(), widget->height()) << control;
    }
}

TEST_F(ColourEditor, TabMovesThroughTheSixColourButtonsOnly)
{
    ShowActive(form());
    form().Fon->setFocus();
    EXPECT_EQ(TabRound(6), (std::vector<QWidget*>{form().Fon, form().POpys, form().PPut, form().FonF, form().PPutF,
                                                  form().PPopF, form().Fon}));
}

TEST_F(ColourEditor, ShowingCaptionsFromTheTableAndTheMenuEditorButOnlyWhenHidden)
{
    world.menuEditor->Load->setText("&Open");
    ShowForm();
    EXPECT_EQ(form().windowTitle(), "Colour");
    EXPECT_EQ(form().New->text(), "&Default");
    EXPECT_EQ(form().Load->text(), "&Open");
    EXPECT_EQ(form().Save->text(), "&Save");
    EXPECT_EQ(form().POpys->text(), "Description");
    EXPECT_EQ(form().PPutF->text(), "-->                         &Font");
    EXPECT_EQ(form().SB[0]->text(), "Entry 1");
    EXPECT_EQ(form().SB[9]->text(), "Entry 10");
    EXPECT_EQ(form().ST2->text(), "Path");
    EXPECT_EQ(form().Exit->text(), "&Exit");

    // Enter in the Menu editor only brings the open window to the front.
    world.language.entries[19] = "&Standard";
    world.menuEditor->show();
    QTest::keyClick(world.menuEditor->Edit1, Qt::Key_Return);
    EXPECT_EQ(form().New->text(), "&Default");

    form().close();
    EXPECT_FALSE(form().isVisible());
    world.menuEditor->Colour->click();
    EXPECT_EQ(form().New->text(), "&Standard");
}

// The six colour buttons are lower than their font with a button's frame: the
// style must still leave the caption the font's height inside, or it cuts the
// descenders and the underlined letter (as the Windows style did).
TEST_F(ColourEditor, TheSixColourButtonsLeaveTheirCaptionsTheFontsHeight)
{
    ShowForm();
    for (QPushButton* button : {form().Fon, form().POpys, form().PPut, form().FonF, form().PPopF, form().PPutF}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_GE(inside.height(), QFontMetrics(button->font()).height()) << button->objectName().toStdString();
        EXPECT_TRUE(button->rect().contains(inside)) << button->objectName().toStdString();
    }
}

struct ColourButton {
    const char* name;
    QPushButton* TForm2::*button;
    std::string ColourScheme::*field;
    std::size_t part;  // index into Sample()
};

void PrintTo(const ColourButton& c, std::ostream* os) { *os << c.name; }

class ColourButtons : public ColourEditor, public ::testing::WithParamInterface<ColourButton> {};

TEST_P(ColourButtons, AcceptedColourPaintsOnlyItsPartAndSetsOnlyItsField)
{
    const auto [name, button, field, part] = GetParam();
    const auto before = Sample();
    world.toolkit.colourAnswers = {kRed};
    Click(form().*button);
    const auto after = Sample();
    for (std::size_t p = 0; p < after.size(); ++p)
        if (p == part)
            EXPECT_EQ(after[p], std::vector<QColor>(after[p].size(), kRed));
        else
            EXPECT_EQ(after[p], before[p]) << "part " << p;
    ColourScheme expected;
    expected.*field = "clRed";
    EXPECT_EQ(Fields(world.colours), Fields(expected));
    EXPECT_EQ(world.toolkit.colourDialogsPreselected, std::vector<QColor>{QColor(Qt::black)});
}

INSTANTIATE_TEST_SUITE_P(
    Six, ColourButtons,
    ::testing::Values(ColourButton{"Fon", &TForm2::Fon, &ColourScheme::BackgroundColour, 0},
                      ColourButton{"POpys", &TForm2::POpys, &ColourScheme::DescriptionBoxColour, 1},
                      ColourButton{"PPut", &TForm2::PPut, &ColourScheme::PathBoxColour, 2},
                      ColourButton{"FonF", &TForm2::FonF, &ColourScheme::ButtonFontColour, 3},
                      ColourButton{"PPopF", &TForm2::PPopF, &ColourScheme::DescriptionFontColour, 4},
                      ColourButton{"PPutF", &TForm2::PPutF, &ColourScheme::PathFontColour, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourEditor, CancelChangesNothingAndTheDialogKeepsTheColourAcceptedLast)
{
    const auto atStart = Sample();
    world.toolkit.colourAnswers = {std::nullopt, QColor(0, 0, 255), std::nullopt, QColor(1, 2, 3)};
    Click(form().Fon);
    EXPECT_EQ(Sample(), atStart);
    EXPECT_EQ(world.colours.BackgroundColour, "");
    Click(form().Fon);
    Click(form().PPut);
    EXPECT_EQ(form().ST2->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(world.colours.PathBoxColour, "");
    Click(form().PPopF);
    EXPECT_EQ(world.colours.BackgroundColour, "clBlue");
    EXPECT_EQ(world.colours.DescriptionFontColour, "$00030201");
    EXPECT_EQ(world.toolkit.colourDialogsPreselected,
              (std::vector<QColor>{Qt::black, Qt::black, QColor(0, 0, 255), QColor(0, 0, 255)}));
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Message).empty());
}

TEST_F(ColourEditor, PickedColoursReachTheScreen)
{
    ShowForm();
    world.toolkit.colourAnswers = {QColor(10, 200, 30), QColor(200, 40, 90), QColor(0, 255, 0)};
    Click(form().Fon);
    Click(form().PPut);
    Click(form().PPutF);
    const QImage shown = form().grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(10, 300)), QColor(10, 200, 30));   // the sample's background
    EXPECT_EQ(QColor(shown.pixel(300, 322)), QColor(200, 40, 90));  // inside the path box
    EXPECT_EQ(QColor(shown.pixel(300, 319)), QColor(Qt::black));    // its border keeps the player's black
}

TEST_F(ColourEditor, DefaultLooksAsAtStartButExitAndSavesByteExact)
{
    const auto atStart = Sample();
    Click(form().New);
    auto expected = atStart;
    expected[3].back() = PaintedColour(0x80000008);  // Exit's text was black
    EXPECT_EQ(Sample(), expected);
    EXPECT_EQ(Fields(world.colours), Fields(DefaultColourScheme()));
    EXPECT_TRUE(world.toolkit.shown.empty());

    Click(form().Save);
    EXPECT_EQ(world.folder.Read(kColourFile),
              "clBtnFace\r\nclBtnFace\r\nclNavy\r\nclWindowText\r\nclWindowText\r\nclWhite\r\n");
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project has been saved."});
}

TEST_F(ColourEditor, SaveAtStartCreatesBothFoldersAndSixEmptyLines)
{
    ASSERT_FALSE(world.folder.Exists("Project"));
    Click(form().Save);
    EXPECT_EQ(world.folder.Read(kColourFile), "\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{"The project has been saved."});
}

// A write-protected file is the user's way of keeping it: Save says so and
// leaves it, as Windows would, and a root user is refused the same.
TEST_F(ColourEditor, SaveOfAReadOnlyColourFileIsRefusedAndKeepsIt)
{
    world.folder.Write(kColourFile, "clRed\r\n");
    const auto file = world.folder.Path() / kColourFile;
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                       | std::filesystem::perms::others_read;
    std::filesystem::permissions(file, perms);
    Click(form().New);
    Click(form().Save);
    EXPECT_TRUE(world.toolkit.TextsOf(Kind::Message).empty());
    const auto errors = world.toolkit.TextsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("Colour.auf") && errors[0].contains("read-only")) << errors[0].toStdString();
    EXPECT_EQ(world.folder.Read(kColourFile), "clRed\r\n");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask, perms);
}

TEST_F(ColourEditor, LoadWithoutAFileSaysLine18AndEmptiesTheSchemeOnly)
{
    Click(form().New);
    const auto painted = Sample();
    Click(form().Load);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Message), std::vector<QString>{world.Text(kColourFileNotOpened)});
    EXPECT_EQ(Fields(world.colours), Fields(ColourScheme()));
    EXPECT_EQ(Sample(), painted);
    Click(form().Save);
    EXPECT_EQ(world.folder.Read(kColourFile), "\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(ColourEditor, MenuEditorsCommandsLeaveTheSchemeAndItsFileAndANewRunStartsEmpty)
{
    world.toolkit.colourAnswers = {kRed};
    Click(form().Fon);
    Click(form().Save);
    const std::string saved = world.folder.Read(kColourFile);
    for (QPushButton* command : {world.menuEditor->Save, world.menuEditor->Load, world.menuEditor->New})
        Click(command);
    EXPECT_EQ(world.colours.BackgroundColour, "clRed");
    EXPECT_EQ(world.folder.Read(kColourFile), saved);

    Program nextRun(world.toolkit, AnsiCodePage("windows-1252"));
    EXPECT_EQ(Fields(nextRun.colours), Fields(ColourScheme()));
}

class LoadedBackground : public ColourEditor, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadedBackground, PaintsRedAndKeepsTheTextAsRead)
{
    world.folder.Write(kColourFile, std::string(GetParam()) + "\r\n");
    Click(form().Load);
    EXPECT_EQ(form().Shape1->Fill(), kRed);
    EXPECT_EQ(world.colours.BackgroundColour, GetParam());
    EXPECT_TRUE(world.toolkit.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, LoadedBackground, ::testing::Values("CLRED", "255", "$000000FF", " 0xff"));

TEST_F(ColourEditor, LoadOfABadTextStopsThereWithTheErrorBoxAndKeepsAllSixTexts)
{
    const std::string file = " clRed\r\nclBlue\r\nclBlue\r\nclRed\r\nclLime\r\nclLime\r\n";
    world.folder.Write(kColourFile, file);
    const auto atStart = Sample();
    Click(form().Load);
    EXPECT_EQ(world.toolkit.TextsOf(Kind::Error), std::vector<QString>{"' clRed' is not a valid integer value."});
    const auto after = Sample();
    EXPECT_EQ(after[3], std::vector<QColor>(12, kRed));  // the button font comes first
    for (std::size_t part : {0, 1, 2, 4, 5})
        EXPECT_EQ(after[part], atStart[part]) << "part " << part;
    EXPECT_EQ(Fields(world.colours),
              (std::vector<std::string>{" clRed", "clBlue", "clBlue", "clRed", "clLime", "clLime"}));

    Click(form().Save);
    EXPECT_EQ(world.folder.Read(kColourFile), file);
}

}  // namespace
