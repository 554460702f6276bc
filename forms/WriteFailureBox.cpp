#include "WriteFailureBox.h"

#include <QString>

#include "FileNameText.h"
#include "FileNames.h"
#include "Folders.h"
#include "Toolkit.h"

void ReportWriteFailure(Toolkit& toolkit, QWidget* parent, const WriteFailure& failure)
{
    toolkit.ShowError(parent, QStringLiteral("The file \"%1\" could not be written: %2")
                                  .arg(FileNameText(failure.file), QString::fromLocal8Bit(failure.reason)));
}

void ReportProjectWriteFailure(Toolkit& toolkit, QWidget* parent, const WriteFailure& failure,
                               const std::string& baseDirectory)
{
    const std::string folder = AutorunFolderName(baseDirectory);
    // A folder that is there but cannot be reached has a reason of its own, which the writer gave.
    if (!platform::IsMissing(folder)) {
        ReportWriteFailure(toolkit, parent, failure);
        return;
    }
    toolkit.ShowError(parent, QStringLiteral("The file \"%1\" could not be written: the folder \"%2\" does not "
                                             "exist. The Colour editor's Save creates it.")
                                  .arg(FileNameText(failure.file), FileNameText(folder)));
}
