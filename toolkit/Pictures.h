// Pictures read from PNG files with Qt's own PNG reader: read by its file
// name alone, a picture makes Qt 6.4 load every image plugin first, to ask
// each whether it reads PNG.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A null image where the file cannot be read as PNG.
QImage ReadPng(const QString& file);

// An icon from the PNG files below a folder, read only when the icon is first
// drawn or measured: a platform that shows no window icons never decodes them.
QIcon FolderIcon(const QString& folder);
