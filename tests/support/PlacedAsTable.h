// Checks a window against the table of places it is built from.
#pragma once

#include <QWidget>

#include "Places.h"

// The window has its row's size and its name; every other row names exactly
// one control of the window, at the row's place (a row with an empty size: at
// its top-left corner); every control of the window has a row.
void ExpectPlacedAsTable(const QWidget& window, Places places);
