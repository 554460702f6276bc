// The path that Browse stores for the file chosen in the dialog: from the root
// of the volume it lies on, without drive, with "\" separators, as the player
// on the disc reads it.
#pragma once

#include <QString>
#include <QStringList>

// On Windows the chosen name less its drive prefix; elsewhere the canonical
// path from the root of its volume.
QString BrowsePath(const QString& chosenFile);

// A canonical POSIX path on the volume mounted at volumeRoot in the stored form:
// "/media/cd/Tools/run.exe" on "/media/cd" gives "\Tools\run.exe". An empty or
// foreign root counts as "/".
QString PathFromVolumeRoot(const QString& canonicalPath, const QString& volumeRoot);

// The folder Browse opens in: that of the entry's stored file, sought below
// each of roots in turn, where that folder exists; else lastFolder, the folder
// of the file Browse chose last (empty before the first).
QString BrowseFolder(const QString& storedPath, const QStringList& roots, const QString& lastFolder);
