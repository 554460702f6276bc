// Telling the user that a file could not be written. The language files have
// no line for it, so the text is a fixed English one.
#pragma once

#include "LineWriter.h"

class QWidget;
class Toolkit;

void ReportWriteFailure(Toolkit& toolkit, QWidget* parent, const WriteFailure& failure);
