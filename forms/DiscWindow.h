// The disc window, opened from the Menu editor: the check's findings, the
// three fields of autorun.inf, and the ISO image made on a worker thread so
// the window stays responsive, with a progress bar and Cancel.
#pragma once

#include <QWidget>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "AutorunInf.h"
#include "Controls.h"
#include "Toolkit.h"
#include "Workspace.h"

#ifdef VARNADEL_DISC_IMAGE
#include "DiscImage.h"
#endif

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class DiscWindow : public QWidget {
public:
    explicit DiscWindow(Workspace& workspace);
    ~DiscWindow() override;

    static Places PlaceTable();

    // Controls, each named as its object; tests drive them.
    QListWidget* Findings;
    QPushButton* CheckAgain;
    Shape* Shape1;
    QLabel* Label1;
    QLineEdit* EPlayer;
    QPushButton* BrowsePlayer;
    QLabel* Label2;
    QLineEdit* EIcon;
    QPushButton* BrowseIcon;
    QLabel* Label3;
    QLineEdit* ELabel;
    QPushButton* WriteAutorun;
    QPushButton* MakeImage;
    QProgressBar* Progress;
    QPushButton* Cancel;
#ifndef VARNADEL_DISC_IMAGE
    QLabel* NoImageHere;  // why this build makes no image, and what to do instead
#endif
    FileDialogRequest OD1;  // the player and the icon, below the disc folder
    FileDialogRequest SD1;  // the image file

    void FormShow();
    void CheckAgainClick();
    void BrowsePlayerClick();
    void BrowseIconClick();
    void ELabelChange();
    void WriteAutorunClick();
    void MakeImageClick();
    void CancelClick();

    // Whether an image is being made.
    bool Making() const { return worker_.joinable(); }

#ifdef VARNADEL_DISC_IMAGE
    // Makes the image on the worker thread; tests may stand in for it.
    std::function<ImageOutcome(const std::string& disc, const std::string& image, const std::string& label,
                               const ImageProgress& progress)>
        makeImage = MakeDiscImage;
#endif

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ApplyLanguageCaptions();
    void ShowAutorunFields();
    void RunCheck();
    // The chosen file's path from the disc folder, without the leading "\";
    // nothing, after telling the user, when it lies elsewhere.
    std::optional<std::string> ChooseBelowDisc(const QString& filter);
    void SetBusy(bool busy);
#ifdef VARNADEL_DISC_IMAGE
    void ImageDone(const ImageOutcome& outcome, const QString& imageFile);
#endif

    std::string Disc() const;

    Workspace& w_;
    AutorunInf autorun_;
    bool autorunRead_ = false;  // the fields show a file read, or none was there
    std::thread worker_;
    std::atomic<bool> cancelled_ = false;
};
