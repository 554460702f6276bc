// The real toolkit: Qt's message boxes and dialogs, and the desktop's default programs.
#pragma once

#include <QList>
#include <QRgb>

#include "Toolkit.h"

class QtToolkit : public Toolkit {
public:
    QtToolkit();

    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void ShowError(QWidget* parent, const QString& text) override;
    bool RunFileDialog(QWidget* parent, FileDialogRequest& dialog) override;
    bool RunColourDialog(QWidget* parent, QColor& colour) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartFile(const QString& file) override;
    bool ShowFolder(const QString& folder) override;

private:
    QList<QRgb> customColours_;  // the colour dialog's, for this run alone
};
