// The pictures of buttons and windows, made at as little cost as start-up
// allows. PNG files are read with Qt's own PNG reader: read by its file name
// alone, a picture makes Qt 6.4 load every image plugin first, to ask each
// whether it reads PNG.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStyle>

// A button's picture: the icon theme's of that name, else the style's
// standard picture (so no theme never means a blank button). Buttons showing
// the same style picture share it.
QIcon ButtonPicture(QStyle* style, const char* themeName, QStyle::StandardPixmap fallback);

// A null image where the file cannot be read as PNG.
QImage ReadPng(const QString& file);

// An icon from the PNG files below a folder, which holds nothing else; they
// are read only when the icon is first drawn or measured, so a platform that
// shows no window icons never decodes them.
QIcon FolderIcon(const QString& folder);
