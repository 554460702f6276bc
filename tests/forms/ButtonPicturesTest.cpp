#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QToolButton>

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

}  // namespace
