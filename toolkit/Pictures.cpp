#include "Pictures.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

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
            for (QDirIterator it(folder_, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();)
                pictures_.addPixmap(QPixmap::fromImage(ReadPng(it.next())));
        }
        return pictures_;
    }

    QString folder_;
    bool read_ = false;
    QIcon pictures_;
};

}  // namespace

QIcon FolderIcon(const QString& folder)
{
    return QIcon(new FolderIconEngine(folder));
}
