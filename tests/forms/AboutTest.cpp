#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "PlacedAsTable.h"
#include "QtToolkit.h"
#include "World.h"

namespace {

class About : public ::testing::Test {
protected:
    TForm4& form() { return *world.about; }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    std::vector<QString> Texts()
    {
        return {form().windowTitle(), form().Label1->text(), form().Label4->text(), form().Label6->text(),
                form().BitBtn1->text(), form().BitBtn2->text()};
    }

    World world;
};

TEST_F(About, OpensFromTheMenuEditorAsOneWindowOnTop)
{
    world.menuEditor->show();
    Click(world.menuEditor->BitBtn4);
    Click(world.menuEditor->BitBtn4);
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += window->objectName() == "Form4" && window->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form().windowTitle(), "Varnadel");
    EXPECT_EQ(form().size(), QSize(281, 146));
    EXPECT_EQ(form().pos(), QPoint(264, 232));
    EXPECT_TRUE(world.menuEditor->isVisible());
}

TEST_F(About, ControlsSitAtTheirPlaces)
{
    ExpectPlacedAsTable(form(), TForm4::PlaceTable());
}

TEST_F(About, PaintsTheHatchedFrameAndTheBands)
{
    const QImage image = form().grab().toImage();
    const QColor maroon(128, 0, 0);
    EXPECT_EQ(image.pixelColor(1, 100), maroon);
    EXPECT_EQ(image.pixelColor(279, 100), maroon);
    EXPECT_EQ(image.pixelColor(140, 144), maroon);
    EXPECT_EQ(image.pixelColor(140, 145), QColor(Qt::black)) << "the frame ends a row above the window";
    EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::black)) << "the top band covers the frame";
    EXPECT_EQ(image.pixelColor(17, 9), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(263, 67), QColor(Qt::blue));
    int blue = 0, black = 0;
    for (int y = 72; y < 86; ++y)
        for (int x = 4; x < 276; ++x) {
            blue += image.pixelColor(x, y) == QColor(Qt::blue);
            black += image.pixelColor(x, y) == QColor(Qt::black);
        }
    EXPECT_GT(blue, 200) << "the cross-hatch";
    EXPECT_GT(black, 2000) << "the black between its lines";
    for (const QPoint inButton : {QPoint(12, 124), QPoint(172, 124)})
        EXPECT_GT(image.pixelColor(inButton).lightness(), 128) << "a button keeps the system's face, not the black";

    const QFont title = form().Label1->font();
    EXPECT_TRUE(title.bold() && title.italic() && title.underline());
    EXPECT_EQ(title.pixelSize(), 20);
    EXPECT_TRUE(form().BitBtn2->font().underline());
    EXPECT_EQ(form().BitBtn1->toolTip(), "Visit my site!");
    EXPECT_EQ(form().BitBtn2->toolTip(), "");
}

TEST_F(About, KeepsItsTextsAfterALanguageSwitch)
{
    const auto before = Texts();
    EXPECT_EQ(before[1], "Varnadel 1.6");
    EXPECT_EQ(before[2], "04.07.02");
    world.toolkit.fileAnswers = {QString::fromStdString(world.File("Languages/German.lng"))};
    Click(world.menuEditor->BitBtn1);
    ASSERT_EQ(world.menuEditor->New->text(), "&Neu");
    EXPECT_EQ(Texts(), before);
}

TEST_F(About, LinkThatCannotBeOpenedIsNotReportedAndTheWindowStays)
{
    world.toolkit.openUrlSucceeds = false;
    form().show();
    const auto before = Texts();
    Click(form().BitBtn1);
    Click(form().BitBtn2);
    EXPECT_EQ(world.toolkit.openedUrls.size(), 2u);
    EXPECT_TRUE(world.toolkit.shown.empty());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(Texts(), before);
}

// Stands in for the desktop's browser and mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

class CatchingUrls {
public:
    explicit CatchingUrls(UrlCatcher& catcher)
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    }
    ~CatchingUrls()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto"};
};

TEST(AboutLinks, OpenTheSiteAndAMailToTheMakerThroughTheDesktop)
{
    QtToolkit desktop;
    Workspace real(desktop, AnsiCodePage("windows-1252"));
    TForm4 about(real);
    about.show();
    UrlCatcher catcher;
    {
        CatchingUrls catching(catcher);
        QTest::mouseClick(about.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(about.BitBtn2, Qt::LeftButton);
    }
    ASSERT_EQ(catcher.opened.size(), 2u);
    const QUrl site = catcher.opened[0];
    EXPECT_TRUE(site.scheme() == "http" || site.scheme() == "https") << site.toString().toStdString();
    EXPECT_FALSE(site.host().isEmpty());
    EXPECT_TRUE(about.BitBtn1->text().contains(site.host()));
    const QUrl mail = catcher.opened[1];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), about.BitBtn2->text());
    EXPECT_TRUE(about.isVisible());
}

}  // namespace

#include "AboutTest.moc"
