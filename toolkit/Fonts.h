// The fonts the windows are drawn in, each matched to the nearest this system has.
#pragma once

#include <QFont>

QFont MsSansSerif(int pixelHeight, bool bold = false);
QFont Tahoma(int pixelHeight, bool bold = false);
QFont Arial(int pixelHeight, bool bold = false);
