// The colours that stored colour values paint in, and the value of a colour
// that the colour dialog returned.
#pragma once

#include <QColor>

#include "ColourNames.h"

// 0x00BBGGRR paints as that colour. 0x80000000 plus a system colour index
// paints as this system's colour for it: Qt's palette role where one exists,
// else the classic Windows colour of that index; only the low byte counts and an
// index without a colour is black, as on Windows. 0x1FFFFFFF ("clNone") paints
// nothing: it is fully transparent. Any other value paints as its low three
// bytes, the way Windows' drawing calls read a palette-relative colour.
// ("clDefault" never gets here: the scheme paints it as the field's default.)
QColor PaintedColour(ColourValue value);

// The colour as 0x00BBGGRR.
ColourValue ColourValueOf(const QColor& colour);
