// The path that Browse stores for the file chosen in the dialog, as the player
// on the disc reads it: without drive, with "\" separators.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A file below the disc folder (the disc's root) is stored from that folder:
// "<disc folder>/Tools/run.exe" gives "\Tools\run.exe" on every platform.
// Elsewhere, on Windows the chosen name less its drive prefix, and on other
// systems the canonical path from the root of its volume.
QString BrowsePath(const QString& chosenFile, const QString& discFolder);

// The chosen file's path from the folder, "\" before each name, when it lies
// below the folder (links resolved, the part not yet there kept as typed).
std::optional<QString> PathBelowFolder(const QString& chosenFile, const QString& folder);

// The same path with "/" between the names and none before the first.
std::optional<QString> RelativePathBelowFolder(const QString& chosenFile, const QString& folder);

// A canonical POSIX path on the volume mounted at volumeRoot in the stored form:
// "/media/cd/Tools/run.exe" on "/media/cd" gives "\Tools\run.exe". An empty or
// foreign root counts as "/".
QString PathFromVolumeRoot(const QString& canonicalPath, const QString& volumeRoot);

// The folder Browse opens in: that of the entry's stored file, sought below
// each of roots in turn, where that folder exists; else lastFolder, the folder
// of the file Browse chose last (empty before the first).
QString BrowseFolder(const QString& storedPath, const QStringList& roots, const QString& lastFolder);
