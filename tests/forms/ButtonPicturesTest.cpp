#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "Named.h"
#include "World.h"

namespace {

QImage PictureOf(const QAbstractButton* button)
{
    return button->icon().pixmap(button->iconSize()).toImage();
}

bool ShowsSomething(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
    return false;
}

// Points Qt at icon themes of our own in a temporary folder, and back after.
class ButtonPictures : public ::testing::Test {
protected:
    ButtonPictures() : savedPaths_(QIcon::themeSearchPaths()), savedName_(QIcon::themeName())
    {
        QIcon::setThemeSearchPaths({QString::fromStdString(themes_.Base())});
    }
    ~ButtonPictures() override
    {
        QIcon::setThemeSearchPaths(savedPaths_);
        QIcon::setThemeName(savedName_);
    }

    // Makes the theme in use one that holds a single picture, all of one colour.
    void UseThemeWith(const QString& name, QColor colour)
    {
        themes_.Write("fixture/index.theme",
                      "[Icon Theme]\nName=Fixture\nDirectories=16x16/actions\n\n"
                      "[16x16/actions]\nSize=16\nType=Fixed\n");
        const QDir folder(QString::fromStdString(themes_.Base() + "/fixture/16x16/actions"));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder.filePath(name + ".png")));
        QIcon::setThemeName(QStringLiteral("fixture"));
    }

    TempFolder themes_;

private:
    QStringList savedPaths_;
    QString savedName_;
};

TEST_F(ButtonPictures, ComeFromTheThemeWhereItHasTheNameAndFromTheStyleElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(UseThemeWith(QStringLiteral("document-new"), Qt::red));
    QPushButton themed;
    SetPicture(&themed, "document-new", QStyle::SP_FileIcon);
    EXPECT_EQ(PictureOf(&themed).pixelColor(8, 8), QColor(Qt::red));

    QPushButton unthemed;
    SetPicture(&unthemed, "document-open", QStyle::SP_DialogOpenButton);
    const QIcon standard = unthemed.style()->standardIcon(QStyle::SP_DialogOpenButton);
    EXPECT_EQ(PictureOf(&unthemed), standard.pixmap(unthemed.iconSize()).toImage());
}

TEST_F(ButtonPictures, MenuEditorButtonsAreNeverBlankWithoutATheme)
{
    QIcon::setThemeName(QStringLiteral("missing"));
    World world;
    const TForm1& form = *world.menuEditor;
    for (const char* name : {"New", "Load", "Save", "Colour", "Redaktor", "BitBtn1", "BitBtn4", "TryMenu", "Back"})
        EXPECT_TRUE(ShowsSomething(PictureOf(&Named<QAbstractButton>(form, name)))) << name;
}

// Where the desktop names no icon theme, the program reads the style's
// pictures its own way; a button must show what the style itself would.
class StylePictures : public ButtonPictures, public ::testing::WithParamInterface<QStyle::StandardPixmap> {};

TEST_P(StylePictures, AreWhatTheStyleDrawsWhereTheDesktopNamesNoTheme)
{
    QIcon::setThemeName(QIcon::fallbackThemeName());
    for (const char* styleName : {"fusion", "windows"}) {
        // A style of its own, so that no picture shared earlier stands in.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(styleName)));
        ASSERT_TRUE(style) << styleName;
        QPushButton button;
        button.setStyle(style.get());
        SetPicture(&button, "no-such-picture", GetParam());
        const QImage expected = style->standardIcon(GetParam()).pixmap(button.iconSize()).toImage();
        EXPECT_FALSE(expected.isNull()) << styleName;
        EXPECT_EQ(PictureOf(&button).convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << styleName;
    }
}

// Every fallback picture the windows use.
INSTANTIATE_TEST_SUITE_P(
    OfTheWindows, StylePictures,
    ::testing::Values(QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
                      QStyle::SP_DesktopIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
                      QStyle::SP_MessageBoxInformation, QStyle::SP_DialogCloseButton, QStyle::SP_DialogResetButton,
                      QStyle::SP_ArrowBack, QStyle::SP_MediaPlay, QStyle::SP_DriveCDIcon,
                      QStyle::SP_BrowserReload));

}  // namespace
