#include "BrowsePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef _WIN32
#include "FileNameText.h"
#include "Platform.h"
#endif

QString PathFromVolumeRoot(const QString& canonicalPath, const QString& volumeRoot)
{
    QString root = volumeRoot;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    QString relative = canonicalPath;
    if (relative.startsWith(root))
        relative.remove(0, root.size());
    else if (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return QLatin1Char('\\') + relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString BrowseFolder(const QString& storedPath, const QStringList& roots, const QString& lastFolder)
{
    QString relative = storedPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!relative.isEmpty())
        for (const QString& root : roots) {
            const QString folder = QFileInfo(root + QLatin1Char('/') + relative).absolutePath();
            if (!root.isEmpty() && QFileInfo(folder).isDir())
                return QDir::cleanPath(folder);
        }
    return lastFolder;
}

QString BrowsePath(const QString& chosenFile)
{
#ifdef _WIN32
    return FileNameText(platform::WithoutDrivePrefix(FileNameBytes(chosenFile)));
#else
    // A name typed into the dialog need not exist yet: the part that exists is
    // resolved, the rest kept as typed.
    QFileInfo existing(QDir::cleanPath(QFileInfo(chosenFile).absoluteFilePath()));
    QString rest;
    while (!existing.exists() && !existing.isRoot()) {
        rest.prepend(QLatin1Char('/') + existing.fileName());
        existing.setFile(existing.path());
    }
    const QString resolved = existing.canonicalFilePath();
    return PathFromVolumeRoot(QDir::cleanPath(resolved + rest), QStorageInfo(resolved).rootPath());
#endif
}
