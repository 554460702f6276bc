// A toolkit for tests: every answer is queued in advance and every box shown
// is recorded, so tests drive the real windows without a modal box blocking.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "Toolkit.h"

class ScriptedToolkit : public Toolkit {
public:
    enum class Kind { Message, Question, Error, FileDialog, ColourDialog };
    struct Shown {
        Kind kind;
        QString text;   // the dialog's title for FileDialog
        QString title;
    };

    std::deque<bool> yesNoAnswers;                      // an empty queue answers No
    std::deque<std::optional<QString>> fileAnswers;     // nullopt: cancelled
    std::deque<std::optional<QColor>> colourAnswers;    // nullopt: cancelled
    bool openUrlSucceeds = true;
    bool startFileSucceeds = true;

    std::vector<Shown> shown;
    std::vector<FileDialogRequest> fileDialogsRun;  // as each dialog was when opened
    std::vector<QColor> colourDialogsPreselected;
    std::vector<QUrl> openedUrls;
    std::vector<QString> startedFiles;
    std::vector<QString> shownFolders;

    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void ShowError(QWidget* parent, const QString& text) override;
    bool RunFileDialog(QWidget* parent, FileDialogRequest& dialog) override;
    bool RunColourDialog(QWidget* parent, QColor& colour) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartFile(const QString& file) override;
    bool ShowFolder(const QString& folder) override;

    // The texts of the boxes of one kind, in the order shown.
    std::vector<QString> TextsOf(Kind kind) const;
};
