#include "Pictures.h"

#include <QApplication>
#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QVariant>

QImage ReadPng(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

class FolderIconEngine : public QIconEngine {
public:
    explicit FolderIconEngine(QString folder) : folder_(std::move(folder)) {}

    QIconEngine* clone() const override { return new FolderIconEngine(*this); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Pictures().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Pictures().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Pictures().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Pictures().availableSizes(mode, state);
    }
    bool isNull() override { return Pictures().isNull(); }

private:
    FolderIconEngine(const FolderIconEngine&) = default;

    const QIcon& Pictures()
    {
        if (!read_) {
            read_ = true;
            for (QDirIterator it(folder_, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                pictures_.addPixmap(QPixmap::fromImage(ReadPng(it.next())));
        }
        return pictures_;
    }

    QString folder_;
    bool read_ = false;
    QIcon pictures_;
};

// Keeps Qt's style from looking each picture up in the icon theme first.
class ThemeSkipped {
public:
    ThemeSkipped() : saved_(QGuiApplication::desktopSettingsAware()) { QGuiApplication::setDesktopSettingsAware(false); }
    ~ThemeSkipped() { QGuiApplication::setDesktopSettingsAware(saved_); }
    ThemeSkipped(const ThemeSkipped&) = delete;
    ThemeSkipped& operator=(const ThemeSkipped&) = delete;

private:
    bool saved_;
};

// Where no desktop names an icon theme, Qt searches its fallback, hicolor,
// which holds application icons and no button pictures; reading its index
// of some 650 folders would be the costliest part of the start.
bool DesktopHasIconTheme()
{
    return QIcon::themeName() != QIcon::fallbackThemeName();
}

// The file of Qt's common style that a picture is drawn from at 16 pixels,
// for the pictures the windows show; nullptr where the style draws it otherwise.
const char* CommonStyleFile(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_FileIcon: return "file";
    case QStyle::SP_DialogOpenButton: return "standardbutton-open";
    case QStyle::SP_DialogSaveButton: return "standardbutton-save";
    case QStyle::SP_DesktopIcon: return "desktop";
    case QStyle::SP_FileDialogDetailedView: return "viewdetailed";
    case QStyle::SP_FileDialogContentsView: return "filecontents";
    case QStyle::SP_DialogCloseButton: return "standardbutton-close";
    case QStyle::SP_DialogResetButton: return "standardbutton-clear";
    case QStyle::SP_ArrowBack: return QGuiApplication::isRightToLeft() ? "right" : "left";
    case QStyle::SP_MediaPlay: return "media-play";
    case QStyle::SP_DriveCDIcon: return "cdr";
    default: return nullptr;
    }
}

// A button draws its picture 16 pixels high. Without an icon theme, on
// screens of one pixel per point, Qt's own styles draw it from one file of
// their common style, read here without the image plugins that reading it
// through the style would load; the style's whole picture would also read
// every size of it, up to 128 pixels. With a theme, the style takes its
// pictures from the theme where it has them.
QIcon MakeStylePicture(QStyle* style, QStyle::StandardPixmap which)
{
    if (DesktopHasIconTheme() || qApp->devicePixelRatio() > 1)
        return style->standardIcon(which);
    const bool qtStyle = style->name() == QLatin1String("fusion") || style->name() == QLatin1String("windows");
    if (const char* file = CommonStyleFile(which); qtStyle && file) {
        const QImage picture =
            ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-16.png").arg(QLatin1String(file)));
        if (!picture.isNull())
            return QIcon(QPixmap::fromImage(picture));
    }
    return QIcon(style->standardPixmap(which));
}

// Buttons that show the same style picture share it; it is kept on the
// style, and goes with it.
QIcon StylePicture(QStyle* style, QStyle::StandardPixmap which)
{
    const QByteArray key = "varnadelPicture" + QByteArray::number(which);
    const QVariant kept = style->property(key.constData());
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon picture = MakeStylePicture(style, which);
    style->setProperty(key.constData(), picture);
    return picture;
}

}  // namespace

QIcon ButtonPicture(QStyle* style, const char* themeName, QStyle::StandardPixmap fallback)
{
    if (!DesktopHasIconTheme()) {
        const ThemeSkipped skipped;
        return StylePicture(style, fallback);
    }
    const QString name = QString::fromLatin1(themeName);
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : StylePicture(style, fallback);
}

QIcon FolderIcon(const QString& folder)
{
    return QIcon(new FolderIconEngine(folder));
}
