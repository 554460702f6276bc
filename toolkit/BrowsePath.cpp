#include "BrowsePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef _WIN32
#include "FileNameText.h"
#include "Platform.h"
#endif

namespace {

// A name typed into the dialog need not exist yet: the part that exists is
// resolved, the rest kept as typed.
QString Resolved(const QString& chosenFile)
{
    QFileInfo existing(QDir::cleanPath(QFileInfo(chosenFile).absoluteFilePath()));
    QString rest;
    while (!existing.exists() && !existing.isRoot()) {
        rest.prepend(QLatin1Char('/') + existing.fileName());
        existing.setFile(existing.path());
    }
    return QDir::cleanPath(existing.canonicalFilePath() + rest);
}

// "\" before each name, as the player reads a path.
QString Stored(QString relative)
{
    return QLatin1Char('\\') + relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

}  // namespace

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
    return Stored(relative);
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

std::optional<QString> RelativePathBelowFolder(const QString& chosenFile, const QString& folder)
{
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    if (resolvedFolder.isEmpty())
        return std::nullopt;
    const QString prefix = resolvedFolder.endsWith(QLatin1Char('/')) ? resolvedFolder : resolvedFolder + QLatin1Char('/');
#ifdef _WIN32
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    const QString resolved = Resolved(chosenFile);
    if (!resolved.startsWith(prefix, sensitivity) || resolved.size() == prefix.size())
        return std::nullopt;
    return resolved.mid(prefix.size());
}

std::optional<QString> PathBelowFolder(const QString& chosenFile, const QString& folder)
{
    if (auto relative = RelativePathBelowFolder(chosenFile, folder))
        return Stored(*relative);
    return std::nullopt;
}

QString BrowsePath(const QString& chosenFile, const QString& discFolder)
{
    if (auto onDisc = PathBelowFolder(chosenFile, discFolder))
        return *onDisc;
#ifdef _WIN32
    // Qt's file dialog gives "/" between the parts; the player reads "\".
    return FileNameText(platform::WithoutDrivePrefix(FileNameBytes(QDir::toNativeSeparators(chosenFile))));
#else
    const QString resolved = Resolved(chosenFile);
    QString existing = resolved;
    while (!QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    return PathFromVolumeRoot(resolved, QStorageInfo(existing).rootPath());
#endif
}
