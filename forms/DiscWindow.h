// The disc window, opened from the Menu editor: the check's findings, found
// by a CheckJob while the window stays in use, the three fields of
// autorun.inf, and the ISO image, made by an ImageJob that the window starts,
// shows with a progress bar and cancels.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "AutorunInf.h"
#include "CheckJob.h"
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
    Q_OBJECT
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
    // Whether a check runs whose findings the window will show.
    bool Checking() const { return check_ != nullptr; }

    // Checks the saved disc for the check job; tests may stand in for it.
    CheckJob::Checker checkDisc = CheckTheSavedDisc;

#ifdef VARNADEL_DISC_IMAGE
    // Makes the image for the job; tests may stand in for it.
    ImageJob::Maker makeImage = MakeDiscImage;
#endif

signals:
    // The latest check's findings are in sight.
    void checkShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ApplyLanguageCaptions();
    void ShowAutorunFields();
    // Checks the disc as saved, in place of a check still running; the
    // findings come with CheckDone.
    void StartCheck();
    // Stops the check running, whose findings will not be shown.
    void StopCheck();
    void CheckDone(CheckJob* job, const CheckOutcome& outcome);
    void ShowFindings(const std::vector<Finding>& findings);
    void ShowUnsavedEdits();
    // Writes autorun.inf from the fields when they differ from the file; false
    // when that failed (and was reported).
    bool WriteAutorunIfChanged();
    // The chosen file's path from the disc folder, without the leading "\";
    // nothing, after telling the user, when it lies elsewhere.
    std::optional<std::string> ChooseBelowDisc(const QString& filter);
    // What can be used while an image is made or a check runs.
    void EnableControls();
    // Asks before an image is stopped or typed fields are lost; false keeps the window open.
    bool MayClose();
#ifdef VARNADEL_DISC_IMAGE
    // The rest of Make image, once its check has found what it found.
    void MakeImageAfterCheck(bool found);
    void ImageDone(const ImageOutcome& outcome, const QString& imageFile);
#endif

    std::string Disc() const;

    Workspace& w_;
    SavedDisc saved_;  // as the last check read it
    AutorunInf autorun_;
    bool autorunRead_ = false;  // the fields show a file read, or none was there
    bool fieldsChanged_ = false;  // the fields hold what autorun.inf does not
    ImageJob* job_ = nullptr;  // the image in the making; a child, so it ends with the window
    // The check whose findings are to be shown; a check it replaced goes when it has stopped.
    CheckJob* check_ = nullptr;
    bool imageWaits_ = false;  // Make image goes on when the check is done
};
