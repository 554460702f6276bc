// Telling the user that a file could not be written. The language files have
// no line for it, so the text is a fixed English one.
#pragma once

#include <string>

#include "LineWriter.h"

class QWidget;
class Toolkit;

void ReportWriteFailure(Toolkit& toolkit, QWidget* parent, const WriteFailure& failure);

// The same for a file of the project folder, which only the Colour editor's
// Save creates: while it does not exist, the box names it and says so; any
// other reason is the system's, as the writer gave it.
void ReportProjectWriteFailure(Toolkit& toolkit, QWidget* parent, const WriteFailure& failure,
                               const std::string& baseDirectory);
