#include "QtToolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>

namespace {

// Windows' boxes copy their title and text on Ctrl+C; Qt does so only there.
void AddCopyShortcut(QMessageBox& box)
{
#ifndef Q_OS_WIN
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        QApplication::clipboard()->setText(box.windowTitle() + QLatin1Char('\n') + box.text());
    });
#else
    Q_UNUSED(box);
#endif
}

// Every box and dialog belongs to the window that opens it and shows above it.
// A window that stays on top would still cover it when that window does not,
// and the program would look frozen: while one shows, the box stays on top too.
int RunAboveItsWindow(QDialog& box)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &box && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

// The default button answers Enter. Left to Qt, a style that puts No first
// (GNOME's) would give No the focus, and with it Enter.
int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    AddCopyShortcut(box);
    return RunAboveItsWindow(box);
}

// Filters are kept in the Windows notation, "Language Files|*.lng"; Qt wants "Language Files (*.lng)".
QString QtFilter(const QString& filter)
{
    const auto parts = filter.split(QLatin1Char('|'));
    if (parts.size() != 2)
        return filter;
    return parts[0] + QStringLiteral(" (") + parts[1] + QLatin1Char(')');
}

QList<QRgb> CustomColours()
{
    QList<QRgb> colours;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colours.append(QColorDialog::customColor(i).rgb());
    return colours;
}

void SetCustomColours(const QList<QRgb>& colours)
{
    for (int i = 0; i < colours.size(); ++i)
        if (QColorDialog::customColor(i).rgb() != colours[i])
            QColorDialog::setCustomColor(i, QColor(colours[i]));
}

}  // namespace

QtToolkit::QtToolkit() : customColours_(QColorDialog::customCount(), qRgb(255, 255, 255)) {}

void QtToolkit::ShowMessage(QWidget* parent, const QString& text)
{
    RunBox(parent, QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
}

bool QtToolkit::AskYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return RunBox(parent, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void QtToolkit::ShowError(QWidget* parent, const QString& text)
{
    RunBox(parent, QMessageBox::Critical, kApplicationTitle, WithFullStop(text), QMessageBox::Ok);
}

bool QtToolkit::RunFileDialog(QWidget* parent, FileDialogRequest& dialog)
{
    QFileDialog box(parent, dialog.title, dialog.directory);
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setOption(QFileDialog::ReadOnly, false);
    box.setAcceptMode(dialog.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(dialog.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.saving);
    if (!dialog.filter.isEmpty())
        box.setNameFilter(QtFilter(dialog.filter));
    box.setSizeGripEnabled(true);
    if (!dialog.fileName.isEmpty())
        box.selectFile(dialog.fileName);
    if (RunAboveItsWindow(box) != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    const QString chosen = box.selectedFiles().constFirst();
    if (dialog.pathMustExist && !QFileInfo(chosen).absoluteDir().exists())
        return false;
    dialog.fileName = QDir::toNativeSeparators(chosen);
    return true;
}

bool QtToolkit::RunColourDialog(QWidget* parent, QColor& colour)
{
    // Qt's custom colours are one store for all the user's Qt programs, kept in
    // their settings from run to run, and keep a colour added before a Cancel.
    // The dialog offers this run's own instead, changed only by an accept.
    const QList<QRgb> shared = CustomColours();
    SetCustomColours(customColours_);
    QColorDialog box(colour, parent);
    box.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = RunAboveItsWindow(box) == QDialog::Accepted;
    if (accepted) {
        colour = box.selectedColor();
        customColours_ = CustomColours();
    }
    SetCustomColours(shared);
    return accepted;
}

bool QtToolkit::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool QtToolkit::StartFile(const QString& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtToolkit::ShowFolder(const QString& folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
