#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "Pictures.h"
#include "TempFolder.h"

namespace {

QString Path(const TempFolder& folder, const char* relative)
{
    return QDir(QString::fromStdString(folder.Base())).filePath(QString::fromLatin1(relative));
}

void SavePicture(const QString& file, int size, QColor colour)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file, "PNG"));
}

TEST(FolderIcon, OffersEveryPictureBelowTheFolderInItsOwnSize)
{
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(SavePicture(Path(folder, "icon/16x16/apps/a.png"), 16, Qt::red));
    ASSERT_NO_FATAL_FAILURE(SavePicture(Path(folder, "icon/32x32/apps/a.png"), 32, Qt::blue));
    const QIcon icon = FolderIcon(Path(folder, "icon"));
    EXPECT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}}));
    EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::blue));
}

TEST(FolderIcon, OfAMissingFolderIsNull)
{
    TempFolder folder;
    EXPECT_TRUE(FolderIcon(Path(folder, "none")).isNull());
}

TEST(ReadPng, GivesANullImageForAFileThatIsNoPng)
{
    TempFolder folder;
    folder.Write("not.png", "GIF89a, not a PNG");
    EXPECT_TRUE(ReadPng(Path(folder, "not.png")).isNull());
    EXPECT_TRUE(ReadPng(Path(folder, "missing.png")).isNull());
}

}  // namespace
