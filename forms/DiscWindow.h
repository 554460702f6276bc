// The disc window, opened from the Menu editor: the check's findings, the
// three fields of autorun.inf, and the ISO image, made by an ImageJob that
// the window starts, shows with a progress bar and cancels.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "AutorunInf.h"
#include "SavedDisc.h"
#include "Controls.h"
#include "ImageJob.h"
#include "Toolkit.h"
#include "Workspace.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

class DiscWindow : public QWidget {
public:
    explicit DiscWindow(Workspace& workspace);

    static Places PlaceTable();

    // Controls, each named as its object; tests drive them.
    QLabel* DiscFolder;  // the disc folder's path
    QPushButton* OpenFolder;
    QLabel* UnsavedNote;  // shown while the editors hold changes not saved
    QPushButton* SaveEdits;
    QListWidget* Findings;  // a finding of an entry opens it in the Section editor
    QLabel* SpaceMeter;  // what the disc's files take of a CD and of a DVD
    QPushButton* CheckAgain;
    Shape* AutorunFrame;
    QLabel* PlayerLabel;
    QLineEdit* EPlayer;
    QPushButton* BrowsePlayer;
    QLabel* IconLabel;
    QLineEdit* EIcon;
    QPushButton* BrowseIcon;
    QLabel* DiscLabelLabel;
    QLineEdit* ELabel;
    QLabel* LabelNote;  // why the label holds 16 characters
    QPushButton* WriteAutorun;
    QPushButton* MakeImage;
    QPushButton* PutPlayer;  // copies Varnadel's Player.exe onto the disc and names it in autorun.inf
    QProgressBar* Progress;
    QPushButton* Cancel;
#ifndef VARNADEL_DISC_IMAGE
    QLabel* NoImageHere;  // why this build makes no image, and what to do instead
#endif
    FileDialogRequest OnDiscDialog;  // the player and the icon, below the disc folder
    FileDialogRequest ImageDialog;  // the image file

    void FormShow();
    void CheckAgainClick();
    void SaveEditsClick();
    void FindingsClick(QListWidgetItem* item);
    void OpenFolderClick();
    void BrowsePlayerClick();
    void BrowseIconClick();
    void ELabelChange();
    void WriteAutorunClick();
    void MakeImageClick();
    void PutPlayerClick();
    void CancelClick();

    // Whether an image is being made.
    bool Making() const { return job_ != nullptr; }

#ifdef VARNADEL_DISC_IMAGE
    // Makes the image for the job; tests may stand in for it.
    ImageJob::Maker makeImage = MakeDiscImage;
#endif

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ApplyLanguageCaptions();
    void ShowAutorunFields();
    // Checks the disc as saved; whether it found anything.
    bool RunCheck();
    void ShowUnsavedEdits();
    // Writes autorun.inf from the fields when they differ from the file; false
    // when that failed (and was reported).
    bool WriteAutorunIfChanged();
    // The chosen file's path from the disc folder, without the leading "\";
    // nothing, after telling the user, when it lies elsewhere.
    std::optional<std::string> ChooseBelowDisc(const QString& filter);
    void SetBusy(bool busy);
    // Asks before an image is stopped or typed fields are lost; false keeps the window open.
    bool MayClose();
#ifdef VARNADEL_DISC_IMAGE
    void ImageDone(const ImageOutcome& outcome, const QString& imageFile);
#endif

    std::string Disc() const;

    Workspace& w_;
    SavedDisc saved_;  // as the last check read it
    AutorunInf autorun_;
    bool autorunRead_ = false;  // the fields show a file read, or none was there
    bool fieldsChanged_ = false;  // the fields hold what autorun.inf does not
    ImageJob* job_ = nullptr;  // the image in the making; a child, so it ends with the window
};
