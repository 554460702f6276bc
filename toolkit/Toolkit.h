// What the windows ask of the window toolkit beyond their own controls: the
// modal boxes and dialogs and opening links. One real implementation and one
// scripted for tests, so that no test ever blocks on a modal box.
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

class QWidget;

inline const QString kApplicationTitle = QStringLiteral("VL 1.6");

// A file-open dialog as a window keeps it for the whole run.
struct FileDialogRequest {
    QString title;
    QString filter;      // "Description|*.ext", empty for none
    QString directory;   // empty: no initial folder set
    QString fileName;    // kept between uses
    bool pathMustExist = false;
    bool fileMustExist = false;
    bool saving = false;  // a file to write: asks before one is replaced
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Modal box with an OK button, titled with the application title.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // Modal Yes/No box with no icon; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text, const QString& title) = 0;
    // The error box: application title, error icon, a full stop added when missing.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // Runs the dialog modally. On accept, dialog.fileName becomes the chosen
    // file's full path and the result is true; a cancel leaves it as it was.
    virtual bool RunFileDialog(QWidget* parent, FileDialogRequest& dialog) = 0;
    // Runs the colour dialog preselected with colour; on accept colour becomes
    // the chosen one and the result is true.
    virtual bool RunColourDialog(QWidget* parent, QColor& colour) = 0;
    // Opens a web address or mail link with the default program.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Opens a file with the system's program for it; on Windows a programme starts.
    virtual bool StartFile(const QString& file) = 0;
    // Shows a folder in the system's file manager.
    virtual bool ShowFolder(const QString& folder) = 0;
};

// The text of the error box: a full stop added when it does not end in one.
QString WithFullStop(const QString& text);
