#include "WriteFailureBox.h"

#include <QString>

#include "FileNameText.h"
#include "Toolkit.h"

void ReportWriteFailure(Toolkit& toolkit, QWidget* parent, const WriteFailure& failure)
{
    toolkit.ShowError(parent, QStringLiteral("The file \"%1\" could not be written: %2")
                                  .arg(FileNameText(failure.file), QString::fromLocal8Bit(failure.reason)));
}
