// On a dark desktop the coloured boxes keep their own colours, white text on
// navy and blue, and the black captions stay readable.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "DarkPalette.h"
#include "World.h"

namespace {

const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);

class DarkDesktop : public ::testing::Test {
protected:
    // The control as it is drawn on screen, inside its window.
    static QImage Drawn(QWidget* window, QWidget* control)
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window->grab().toImage().copy(control->geometry());
    }
    // The pixels of image that are light: text drawn in white or near it.
    static int LightPixels(const QImage& image)
    {
        int light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                light += QColor(image.pixel(x, y)).lightness() >= 200;
        return light;
    }

    struct RestoredPalette {
        const QPalette before = QApplication::palette();
        RestoredPalette() { QApplication::setPalette(DarkPalette()); }
        ~RestoredPalette() { QApplication::setPalette(before); }
    } dark;
    World world;
};

TEST_F(DarkDesktop, SectionListIsFlatNavyWithWhiteText)
{
    world.model.Item(1).caption = "Programmes";
    world.menuEditor->RedaktorClick();
    TForm3& form = *world.sectionEditor;
    form.ComboBox1->setCurrentIndex(0);
    const QImage list = Drawn(&form, form.ComboBox1);
    // Top and bottom of the field and its blank middle: one navy, no gradient.
    for (const QPoint& blank : {QPoint(300, 2), QPoint(300, 10), QPoint(300, list.height() - 3)})
        EXPECT_EQ(QColor(list.pixel(blank)), kNavy) << blank.y();
    EXPECT_GT(LightPixels(list.copy(0, 0, 150, list.height())), 20);  // the caption
    form.ComboBox1->showPopup();  // dropped down too
    EXPECT_EQ(form.ComboBox1->view()->palette().color(QPalette::Base), kNavy);
    EXPECT_EQ(form.ComboBox1->view()->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(form.ComboBox1->view()->font().bold());
    form.ComboBox1->hidePopup();
}

TEST_F(DarkDesktop, PathFieldAndPathBoxAreWhiteOnNavy)
{
    world.model.Item(1).caption = "Programmes";
    world.model.SectionOf(1).Entry(1).path = "\\Office\\setup.exe";
    world.menuEditor->RedaktorClick();
    TForm3& form = *world.sectionEditor;
    form.ComboBox1->setCurrentIndex(0);
    form.ComboBox1Click();
    form.SB[0]->click();
    for (QWidget* box : {static_cast<QWidget*>(form.EPath), static_cast<QWidget*>(form.ST2)}) {
        const QImage drawn = Drawn(&form, box);
        EXPECT_EQ(QColor(drawn.pixel(drawn.width() - 4, drawn.height() / 2)), kNavy);
        EXPECT_GT(LightPixels(drawn), 20);
    }
}

TEST_F(DarkDesktop, AboutLabelsAreWhiteOnTheirBands)
{
    TForm4& about = *world.about;
    for (const auto& [label, band] : {std::pair{about.Label1, kNavy}, {about.Label4, kBlue}, {about.Label6, kBlue}}) {
        const QImage drawn = Drawn(&about, label);
        EXPECT_EQ(QColor(drawn.pixel(1, 1)), band);
        EXPECT_GT(LightPixels(drawn), 20) << label->text().toStdString();
    }
    // The blue links on a light face, not on the dark one.
    for (QPushButton* link : {about.BitBtn1, about.BitBtn2})
        EXPECT_GE(link->palette().color(QPalette::Button).lightness(), 200);
}

TEST_F(DarkDesktop, TitleStripStaysWhiteOnNavyAndExitCaptionsAreReadable)
{
    const QImage strip = Drawn(world.menuEditor.get(), world.menuEditor->StaticText2);
    EXPECT_EQ(QColor(strip.pixel(strip.width() - 4, strip.height() / 2)), kNavy);
    EXPECT_GT(LightPixels(strip), 20);
    // Black on the dark button face would not be seen: the desktop's light button text instead.
    for (const auto& [window, exit] : {std::pair<QWidget*, QToolButton*>{world.menuEditor.get(), world.menuEditor->Back},
                                       {world.colourEditor.get(), world.colourEditor->Exit},
                                       {world.sectionEditor.get(), world.sectionEditor->SpeedButton1}}) {
        EXPECT_GT(LightPixels(Drawn(window, exit)), 20) << exit->text().toStdString();
        window->hide();
    }
}

}  // namespace
