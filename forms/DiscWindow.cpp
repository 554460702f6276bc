#include "DiscWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <utility>

#include "BrowsePath.h"
#include "Composition.h"
#include "DiscCheck.h"
#include "DiscTexts.h"
#include "FileNameText.h"
#include "FileNames.h"
#include "PlayerOnDisc.h"
#include "Unit1.h"
#include "Unit3.h"
#include "WriteFailureBox.h"

namespace {

constexpr Place kPlaces[] = {
#ifdef VARNADEL_DISC_IMAGE
    {"DiscWindow", {0, 0, 520, 431}},
#else
    {"DiscWindow", {0, 0, 520, 503}},  // with room for why there is no image
#endif
    {"DiscFolder", {8, 12, 400, 17}},
    {"OpenFolder", {412, 8, 100, 23}},
    {"UnsavedNote", {8, 38, 376, 25}},
    {"SaveEdits", {392, 38, 120, 25}},
    {"Findings", {8, 68, 504, 116}},
    {"SpaceMeter", {8, 188, 504, 17}},
    {"CheckAgain", {8, 212, 129, 25}},
    {"PutPlayer", {272, 212, 240, 25}},
    {"AutorunFrame", {8, 244, 504, 114}},
    {"PlayerLabel", {16, 252, 0, 0}},
    {"EPlayer", {130, 252, 302, 17}},
    {"BrowsePlayer", {440, 251, 66, 19}},
    {"IconLabel", {16, 278, 0, 0}},
    {"EIcon", {130, 278, 302, 17}},
    {"BrowseIcon", {440, 277, 66, 19}},
    {"DiscLabelLabel", {16, 304, 0, 0}},
    {"ELabel", {130, 304, 302, 17}},
    {"LabelNote", {130, 324, 376, 30}},
    {"WriteAutorun", {8, 366, 161, 25}},
    {"MakeImage", {176, 366, 161, 25}},
    {"Progress", {8, 400, 424, 23}},
    {"Cancel", {440, 400, 72, 23}},
#ifndef VARNADEL_DISC_IMAGE
    {"NoImageHere", {8, 431, 504, 64}},
#endif
};

// What Windows shows of the label: a Joliet volume name holds 16 UTF-16 characters.
constexpr int kLabelCharacters = 16;

// Where a finding of an entry leads in the Section editor.
constexpr int kSectionRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;

const Place& At(std::string_view name)
{
    return PlaceOf(kPlaces, name);
}

// A value for open= or icon=: Windows takes open= up to its first blank unless quoted.
std::string CommandOf(const std::string& path)
{
    return path.find_first_of(" \t") == std::string::npos ? path : "\"" + path + "\"";
}

}  // namespace

Places DiscWindow::PlaceTable()
{
    return kPlaces;
}

DiscWindow::DiscWindow(Workspace& workspace) : w_(workspace)
{
    MakeToolWindow(this, At("DiscWindow"), false);
    // No replica of the player's screens, so no replica font: it keeps the desktop's.
    CreateControls();
    CloseOnEscape(this);
    CentreOnScreen(this);
}

void DiscWindow::CreateControls()
{
    DiscFolder = MakeLabel(this, At("DiscFolder"), false);
    DiscFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OpenFolder = MakeButton(this, At("OpenFolder"), true);
    SetPicture(OpenFolder, "folder-open", QStyle::SP_DirOpenIcon);
    UnsavedNote = MakeLabel(this, At("UnsavedNote"), false);
    UnsavedNote->setWordWrap(true);
    SaveEdits = MakeButton(this, At("SaveEdits"), true);
    SetPicture(SaveEdits, "document-save", QStyle::SP_DialogSaveButton);
    Findings = new QListWidget(this);
    PutAt(Findings, At("Findings"));
    Findings->setSelectionMode(QAbstractItemView::SingleSelection);
    Findings->setWordWrap(true);
    SpaceMeter = MakeLabel(this, At("SpaceMeter"), false);
    CheckAgain = MakeButton(this, At("CheckAgain"), true);
    SetPicture(CheckAgain, "view-refresh", QStyle::SP_BrowserReload);
    AutorunFrame = new Shape(this, At("AutorunFrame"));
    PlayerLabel = MakeLabel(this, At("PlayerLabel"), true);
    EPlayer = MakeEdit(this, At("EPlayer"));
    PlayerLabel->setBuddy(EPlayer);
    EPlayer->setReadOnly(true);
    BrowsePlayer = MakeButton(this, At("BrowsePlayer"), true);
    IconLabel = MakeLabel(this, At("IconLabel"), true);
    EIcon = MakeEdit(this, At("EIcon"));
    IconLabel->setBuddy(EIcon);
    EIcon->setReadOnly(true);
    BrowseIcon = MakeButton(this, At("BrowseIcon"), true);
    DiscLabelLabel = MakeLabel(this, At("DiscLabelLabel"), true);
    ELabel = MakeEdit(this, At("ELabel"));
    DiscLabelLabel->setBuddy(ELabel);
    ELabel->setMaxLength(kLabelCharacters);
    // A control character has no place in a disc's name: typed or pasted, it is refused.
    ELabel->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\x00-\\x1F\\x7F]*")), ELabel));
    LabelNote = MakeLabel(this, At("LabelNote"), false);
    LabelNote->setWordWrap(true);
    LabelNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WriteAutorun = MakeButton(this, At("WriteAutorun"), true);
    SetPicture(WriteAutorun, "document-save", QStyle::SP_DialogSaveButton);
    MakeImage = MakeButton(this, At("MakeImage"), true);
    SetPicture(MakeImage, "media-optical", QStyle::SP_DriveCDIcon);
    PutPlayer = MakeButton(this, At("PutPlayer"), true);
    Progress = new QProgressBar(this);
    PutAt(Progress, At("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Cancel = MakeButton(this, At("Cancel"), true);
    Cancel->setEnabled(false);
#ifndef VARNADEL_DISC_IMAGE
    // This build has no image maker: the window says so, and what to do instead.
    MakeImage->setEnabled(false);
    NoImageHere = MakeLabel(this, At("NoImageHere"), false);
    NoImageHere->setWordWrap(true);
    NoImageHere->setAlignment(Qt::AlignLeft | Qt::AlignTop);
#endif

    ImageDialog.saving = true;

    connect(OpenFolder, &QPushButton::clicked, this, [this] { OpenFolderClick(); });
    connect(Findings, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FindingsClick(item); });
    connect(Findings, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { FindingsClick(item); });
    connect(CheckAgain, &QPushButton::clicked, this, [this] { CheckAgainClick(); });
    connect(SaveEdits, &QPushButton::clicked, this, [this] { SaveEditsClick(); });
    connect(BrowsePlayer, &QPushButton::clicked, this, [this] { BrowsePlayerClick(); });
    connect(BrowseIcon, &QPushButton::clicked, this, [this] { BrowseIconClick(); });
    connect(ELabel, &QLineEdit::textEdited, this, [this] { ELabelChange(); });
    connect(WriteAutorun, &QPushButton::clicked, this, [this] { WriteAutorunClick(); });
    connect(MakeImage, &QPushButton::clicked, this, [this] { MakeImageClick(); });
    connect(PutPlayer, &QPushButton::clicked, this, [this] { PutPlayerClick(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

std::string DiscWindow::Disc() const
{
    return ProjectFolderName(w_.baseDirectory);
}

void DiscWindow::ApplyLanguageCaptions()
{
    SetCaption(this, QLatin1String(kProgramNameAndVersion) + QStringLiteral(" [") + w_.Text(kMakeTheDisc) + QLatin1Char(']'));
    CheckAgain->setText(w_.Text(kCheckAgain));
    UnsavedNote->setText(w_.Text(kUnsavedEdits));
    SaveEdits->setText(w_.Text(kSaveEdits));
    PlayerLabel->setText(w_.Text(kPlayerField));
    PlayerLabel->adjustSize();
    IconLabel->setText(w_.Text(kIconField));
    IconLabel->adjustSize();
    DiscLabelLabel->setText(w_.Text(kDiscLabelField));
    DiscLabelLabel->adjustSize();
    BrowsePlayer->setText(w_.Text(kBrowse));
    BrowseIcon->setText(w_.Text(kBrowse));
    WriteAutorun->setText(w_.Text(kWriteAutorun));
    MakeImage->setText(w_.Text(kMakeImage));
    PutPlayer->setText(w_.Text(kPutPlayer));
    Cancel->setText(w_.Text(kCancel));
    DiscFolder->setText(w_.Text(kDiscFolderField) + QLatin1Char(' ') + FileNameText(Disc()));
    DiscFolder->setToolTip(FileNameText(Disc()));
    OpenFolder->setText(w_.Text(kOpenFolder));
    LabelNote->setText(w_.Text(kLabelNote));
    Findings->setAccessibleName(w_.Text(kFindingsName));
    BrowsePlayer->setAccessibleName(w_.Text(kBrowsePlayerName));
    BrowseIcon->setAccessibleName(w_.Text(kBrowseIconName));
    Progress->setAccessibleName(w_.Text(kImageProgressName));
    OnDiscDialog.title = w_.Text(kChooseOnDiscTitle);
    ImageDialog.title = w_.Text(kImageFileTitle);
    ImageDialog.filter = w_.Text(kDiscImagesFilter) + QStringLiteral("|*.iso");
#ifndef VARNADEL_DISC_IMAGE
    NoImageHere->setText(w_.Text(kNoImageHere));
#endif
}

void DiscWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void DiscWindow::FormShow()
{
    ApplyLanguageCaptions();
    if (!Making()) {
        const auto read = ReadAutorunInf(AutorunInfFileName(Disc()));
        autorun_ = read.value_or(AutorunInf{});
        autorunRead_ = read.has_value();
        fieldsChanged_ = false;
        ShowAutorunFields();
    }
    StartCheck();
}

void DiscWindow::ShowAutorunFields()
{
    EPlayer->setText(w_.ToText(autorun_.Value("open")));
    EIcon->setText(w_.ToText(autorun_.Value("icon")));
    ELabel->setText(w_.ToText(autorun_.Value("label")));
}

void DiscWindow::StartCheck()
{
    ShowUnsavedEdits();
    StopCheck();
    Findings->clear();
    Findings->addItem(w_.Text(kChecking));
    SpaceMeter->clear();
    check_ = new CheckJob({w_.baseDirectory, w_.language, w_.codePage}, checkDisc, this);
    connect(check_, &CheckJob::finished, this,
            [this, job = check_](const CheckOutcome& outcome) { CheckDone(job, outcome); });
    EnableControls();
    check_->start();
}

// It goes on its own once its thread has seen the stop: the window never waits for it.
void DiscWindow::StopCheck()
{
    if (check_)
        std::exchange(check_, nullptr)->cancel();
}

void DiscWindow::CheckDone(CheckJob* job, const CheckOutcome& outcome)
{
    job->deleteLater();
    if (job != check_)
        return;
    check_ = nullptr;
    saved_ = outcome.saved;
    SpaceMeter->setText(SpaceText(outcome.bytes, w_.language, w_.codePage));
    ShowFindings(outcome.findings);
    EnableControls();
    emit checkShown();
#ifdef VARNADEL_DISC_IMAGE
    if (std::exchange(imageWaits_, false))
        MakeImageAfterCheck(!outcome.findings.empty());
#endif
}

void DiscWindow::ShowFindings(const std::vector<Finding>& findings)
{
    Findings->clear();
    for (const Finding& finding : findings) {
        auto* item = new QListWidgetItem(FindingText(finding, saved_.model, w_.language, w_.codePage), Findings);
        item->setData(kSectionRole, finding.section);
        item->setData(kEntryRole, finding.entry);
    }
    if (findings.empty())
        Findings->addItem(w_.Text(kNoProblems));
}

void DiscWindow::ShowUnsavedEdits()
{
    const bool unsaved = !w_.model.MenuSaved || !w_.model.SectionsSaved;
    UnsavedNote->setVisible(unsaved);
    SaveEdits->setVisible(unsaved);
}

void DiscWindow::CheckAgainClick()
{
    StartCheck();
}

// As the editors' own Saves, each with its message or its failure.
void DiscWindow::SaveEditsClick()
{
    if (!w_.model.MenuSaved && w_.windows.menuEditor)
        w_.windows.menuEditor->SaveClick();
    if (!w_.model.SectionsSaved && w_.windows.sectionEditor)
        w_.windows.sectionEditor->SaveClick();
    StartCheck();
}

void DiscWindow::FindingsClick(QListWidgetItem* item)
{
    const int section = item->data(kSectionRole).toInt();
    if (section != 0)
        w_.windows.sectionEditor->ShowEntry(section, item->data(kEntryRole).toInt());
}

void DiscWindow::OpenFolderClick()
{
    if (!w_.toolkit.ShowFolder(FileNameText(Disc())))
        w_.toolkit.ShowError(this, w_.Text(kFolderNotShown) + QLatin1Char(' ') + FileNameText(Disc()));
}

std::optional<std::string> DiscWindow::ChooseBelowDisc(const QString& filter)
{
    OnDiscDialog.filter = filter;
    OnDiscDialog.directory = FileNameText(Disc());
    if (!w_.toolkit.RunFileDialog(this, OnDiscDialog))
        return std::nullopt;
    const auto below = PathBelowFolder(OnDiscDialog.fileName, FileNameText(Disc()));
    if (!below) {
        w_.toolkit.ShowMessage(this, w_.Text(kChooseBelowDisc));
        return std::nullopt;
    }
    return w_.codePage.ToBytes(below->mid(1));
}

void DiscWindow::BrowsePlayerClick()
{
    if (auto player = ChooseBelowDisc(w_.Text(kProgramsFilter) + QStringLiteral("|*.exe"))) {
        autorun_.SetValue("open", CommandOf(*player));
        fieldsChanged_ = true;
        ShowAutorunFields();
        StartCheck();
    }
}

void DiscWindow::BrowseIconClick()
{
    if (auto icon = ChooseBelowDisc(w_.Text(kIconsFilter) + QStringLiteral("|*.ico"))) {
        autorun_.SetValue("icon", *icon);
        fieldsChanged_ = true;
        ShowAutorunFields();
        StartCheck();
    }
}

void DiscWindow::ELabelChange()
{
    autorun_.SetValue("label", w_.codePage.ToBytes(ELabel->text()));
    fieldsChanged_ = true;
}

bool DiscWindow::WriteAutorunIfChanged()
{
    const auto file = ReadAutorunInf(AutorunInfFileName(Disc()));
    if (file ? file->Bytes() == autorun_.Bytes() : autorun_.Empty())
        return true;
    if (const WriteResult result = WriteAutorunInf(AutorunInfFileName(Disc()), autorun_); !result) {
        ReportWriteFailure(w_.toolkit, this, result.Failure());
        return false;
    }
    autorunRead_ = true;
    return true;
}

void DiscWindow::WriteAutorunClick()
{
    if (const WriteResult result = WriteAutorunInf(AutorunInfFileName(Disc()), autorun_); !result) {
        ReportWriteFailure(w_.toolkit, this, result.Failure());
        return;
    }
    autorunRead_ = true;
    fieldsChanged_ = false;
    w_.toolkit.ShowMessage(this, w_.Text(kAutorunWritten));
    StartCheck();
}

void DiscWindow::PutPlayerClick()
{
    const std::optional<std::string> shipped = ShippedPlayer(FileNameBytes(QCoreApplication::applicationDirPath()));
    if (!shipped) {
        w_.toolkit.ShowError(this, QStringLiteral("This build of Varnadel has no player to put on the disc"));
        return;
    }
    if (!autorun_.NotRewritable().empty()) {
        ReportWriteFailure(w_.toolkit, this, {AutorunInfFileName(Disc()), autorun_.NotRewritable()});
        return;
    }
    if (PlayerOnDiscState(*shipped, Disc()) == PlayerOnDisc::Differs &&
        !w_.toolkit.AskYesNo(this, QStringLiteral("Autorun\\Player.exe on the disc is another programme. Replace it with Varnadel's player?"),
                             w_.ToText(WithoutShortcutMark(w_.language.LanguageText(kPutPlayer)))))
        return;
    if (const WriteResult copied = CopyPlayerToDisc(*shipped, Disc()); !copied) {
        ReportWriteFailure(w_.toolkit, this, copied.Failure());
        return;
    }
    // The label typed and not yet written goes with it.
    NamePlayer(autorun_);
    ShowAutorunFields();
    WriteAutorunClick();
}

// Findings that come only enable, so that the focus stays where it is.
void DiscWindow::EnableControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{CheckAgain, BrowsePlayer, BrowseIcon, ELabel, WriteAutorun, PutPlayer})
        control->setEnabled(!Making());
#ifdef VARNADEL_DISC_IMAGE
    // The image asks about the findings: it waits for them.
    MakeImage->setEnabled(!Making() && !Checking());
#endif
    Cancel->setEnabled(Making());
}

#ifdef VARNADEL_DISC_IMAGE

void DiscWindow::MakeImageClick()
{
    // The fields on screen are what the user means the disc to start.
    if (Making() || !WriteAutorunIfChanged())
        return;
    // The findings asked about are those of the disc as it is now.
    imageWaits_ = true;
    StartCheck();
}

void DiscWindow::MakeImageAfterCheck(bool found)
{
    if (found && !w_.toolkit.AskYesNo(this, w_.Text(kImageAnyway), w_.Text(kMakeImage)))
        return;
    // It opens outside the disc folder, the one place an image is refused: in the working folder.
    ImageDialog.directory = FileNameText(w_.baseDirectory);
    if (LiesInFolder(FileNameBytes(ImageDialog.fileName), Disc()))
        ImageDialog.fileName.clear();
    if (!w_.toolkit.RunFileDialog(this, ImageDialog))
        return;
    const QString imageFile = ImageDialog.fileName;
    const std::string image = FileNameBytes(imageFile);
    if (LiesInFolder(image, Disc())) {
        w_.toolkit.ShowMessage(this, w_.Text(kImageInsideDisc));
        return;
    }
    const std::string label = FileNameBytes(w_.ToText(DiscLabel(saved_.model, autorun_)));
    Progress->setValue(0);
    // The image checks the disc itself.
    StopCheck();
    job_ = new ImageJob(Disc(), image, label, makeImage, this);
    connect(job_, &ImageJob::progress, Progress, &QProgressBar::setValue);
    connect(job_, &ImageJob::finished, this, [this, imageFile](const ImageOutcome& outcome) { ImageDone(outcome, imageFile); });
    EnableControls();
    job_->start();
}

void DiscWindow::ImageDone(const ImageOutcome& outcome, const QString& imageFile)
{
    std::exchange(job_, nullptr)->deleteLater();
    EnableControls();
    switch (outcome.result) {
    case ImageResult::Made:
        w_.toolkit.ShowMessage(this, w_.Text(kImageMade) + QLatin1Char(' ') + imageFile + QLatin1Char('\n') + w_.Text(kImageVerified));
        break;
    case ImageResult::Cancelled:
        Progress->setValue(0);
        break;
    case ImageResult::Failed:
        Progress->setValue(0);
        w_.toolkit.ShowError(this, ImageFailureText(outcome, w_.language, w_.codePage));
        break;
    }
}

#else

void DiscWindow::MakeImageClick() {}

#endif

void DiscWindow::CancelClick()
{
    if (job_)
        job_->cancel();
}

void DiscWindow::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        event->ignore();
        return;
    }
    // A closed window makes no image: it stops, and leaves nothing behind.
    CancelClick();
    // Nor does it check on; a check it replaced was stopped then.
    imageWaits_ = false;
    StopCheck();
    QWidget::closeEvent(event);
}

bool DiscWindow::MayClose()
{
    if (Making() && !w_.toolkit.AskYesNo(this, w_.Text(kStopImageQuestion), w_.Text(kMakeTheDisc)))
        return false;
    if (fieldsChanged_ && w_.toolkit.AskYesNo(this, w_.Text(kWriteAutorunQuestion), w_.Text(kMakeTheDisc))) {
        WriteAutorunClick();
        return !fieldsChanged_;  // a failed write keeps the window and the fields
    }
    return true;
}
