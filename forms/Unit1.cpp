#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <stdexcept>

#include "BrowsePath.h"
#include "ByteLimits.h"
#include "Composition.h"
#include "DiscTexts.h"
#include "DiscWindow.h"
#include "FieldText.h"
#include "FileNames.h"
#include "FileNameText.h"
#include "Fonts.h"
#include "LanguageFile.h"
#include "MenuPreview.h"
#include "ProjectBackup.h"
#include "Platform.h"
#include "ProjectFiles.h"
#include "ScreenControls.h"
#include "StartUp.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WriteFailureBox.h"

namespace {

constexpr auto kPlaces = Joined(std::to_array<Place>({
    // The first 514 pixels, then the preview's button and the disc's.
    {"Form1", {0, 0, 564, 347}},
    {"New", {0, 0, 73, 25}},
    {"Load", {72, 0, 89, 25}},
    {"Save", {160, 0, 89, 25}},
    {"Colour", {248, 0, 89, 25}},
    {"Redaktor", {336, 0, 129, 25}},
    {"BitBtn1", {464, 0, 25, 25}},
    {"BitBtn4", {488, 0, 25, 25}},
    {"TryMenu", {513, 0, 25, 25}},
    {"MakeDisc", {538, 0, 25, 25}},
    {"Shape2", {8, 288, 497, 57}},
    {"Label1", {16, 296, 0, 0}},
    {"Edit1", {104, 296, 393, 17}},
    {"Label2", {16, 320, 0, 0}},
    {"Edit2", {104, 320, 393, 17}},
    // Outside the client area: it only takes the Enter key of the two fields.
    {"Button1", {592, 64, 41, 17}},
}),
    // The upper part is the player's main screen, its window's corner 24 pixels down.
    MainScreenPlaces({0, 24}, {"Shape1", "Shape3", "ST1", "StaticText2", "SpeedButton2", "Back"}));

const Place& At(std::string_view name)
{
    return PlaceOf(kPlaces, name);
}

}  // namespace

Places TForm1::PlaceTable()
{
    return kPlaces;
}

TForm1::TForm1(Workspace& workspace) : w_(workspace)
{
    MakeToolWindow(this, At("Form1"), false);
    setFont(MsSansSerif(11));
    SetCaption(this, QLatin1String(kProgramNameAndVersion) + QStringLiteral(" [Menu Editor]"));
    CreateControls();
    CentreOnScreen(this);
    FormCreate();
}

void TForm1::CreateControls()
{
    New = MakeButton(this, At("New"), false);
    New->setText(QStringLiteral("&New"));
    SetPicture(New, "document-new", QStyle::SP_FileIcon);
    Load = MakeButton(this, At("Load"), false);
    Load->setText(QStringLiteral("&Load"));
    SetPicture(Load, "document-open", QStyle::SP_DialogOpenButton);
    Save = MakeButton(this, At("Save"), false);
    Save->setText(QStringLiteral("&Save"));
    SetPicture(Save, "document-save", QStyle::SP_DialogSaveButton);
    Colour = MakeButton(this, At("Colour"), true);
    Colour->setText(QStringLiteral("&Colour"));
    SetPicture(Colour, "preferences-desktop-color", QStyle::SP_DesktopIcon);
    Redaktor = MakeButton(this, At("Redaktor"), false);
    Redaktor->setText(QStringLiteral("&Section Editor"));
    SetPicture(Redaktor, "document-edit", QStyle::SP_FileDialogDetailedView);
    BitBtn1 = MakeButton(this, At("BitBtn1"), true);
    BitBtn1->setToolTip(QStringLiteral("Choose language"));
    BitBtn1->setAccessibleName(BitBtn1->toolTip());
    SetPicture(BitBtn1, "preferences-desktop-locale", QStyle::SP_FileDialogContentsView);
    BitBtn4 = MakeButton(this, At("BitBtn4"), true);
    SetPicture(BitBtn4, "help-about", QStyle::SP_MessageBoxInformation);
    BitBtn4->setAccessibleName(QStringLiteral("About"));
    TryMenu = MakeButton(this, At("TryMenu"), true);
    SetPicture(TryMenu, "media-playback-start", QStyle::SP_MediaPlay);
    MakeDisc = MakeButton(this, At("MakeDisc"), true);
    SetPicture(MakeDisc, "media-optical", QStyle::SP_DriveCDIcon);

    Shape1 = new Shape(this, At("Shape1"));
    Shape3 = new Shape(this, At("Shape3"));
    for (int k = 1; k <= 10; ++k)
        SB[k - 1] = MakeFlatButton(this, At(kSBNames[k - 1]));

    ST1 = MakeStaticText(this, At("ST1"));
    QFont bold = font();
    bold.setBold(true);
    ST1->setFont(bold);
    StaticText2 = MakeStaticText(this, At("StaticText2"));
    StaticText2->setFont(bold);
    StaticText2->setWordWrap(false);
    StaticText2->setText(QLatin1String(kProgramNameAndVersion) + QString(23, QLatin1Char(' ')));
    SetBackground(StaticText2, QColor(0, 0, 128));
    SetTextColour(StaticText2, Qt::white);

    SpeedButton2 = MakeFlatButton(this, At("SpeedButton2"));
    SpeedButton2->setFont(Tahoma(9, true));
    SetInertCaption(SpeedButton2, QStringLiteral("&Browse CD"));
    Back = MakeFlatButton(this, At("Back"));
    Back->setFont(Tahoma(13, true));
    SetTextColour(Back, ReadableBlackText());
    SetPicture(Back, "application-exit", QStyle::SP_DialogCloseButton);
    SetInertCaption(Back, QStringLiteral("&Exit"));

    Shape2 = new Shape(this, At("Shape2"));
    Label1 = MakeLabel(this, At("Label1"), true);
    Label1->setText(QStringLiteral("Name:"));
    Edit1 = MakeEdit(this, At("Edit1"));
    Label1->setBuddy(Edit1);
    Label2 = MakeLabel(this, At("Label2"), true);
    Label2->setText(QStringLiteral("Description:"));
    Edit2 = MakeEdit(this, At("Edit2"));
    Label2->setBuddy(Edit2);
    Button1 = MakeButton(this, At("Button1"), true);
    // The Tab key lands on it: what Space does there.
    Button1->setAccessibleName(QStringLiteral("Open the Colour editor"));
    Button1->setText(QStringLiteral("Button1"));

    OD1.title = QStringLiteral("Choose language");
    OD1.filter = QStringLiteral("Language Files|*.lng");
    OD1.pathMustExist = true;

    // Moves over the background reach mouseMoveEvent; the reacting controls
    // are watched, the others leave the description box alone.
    setMouseTracking(true);
    for (QWidget* reacting : std::initializer_list<QWidget*>{Shape1, ST1, StaticText2}) {
        reacting->setMouseTracking(true);
        reacting->installEventFilter(this);
    }
    for (QToolButton* button : SB) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, BitBtn4);
    setTabOrder(BitBtn4, Colour);
    setTabOrder(Colour, BitBtn1);
    setTabOrder(BitBtn1, TryMenu);
    // The window first shows with the focus where the tab order starts, not
    // on the first button created.
    Edit1->setFocus();

    for (int k = 1; k <= 10; ++k)
        connect(SB[k - 1], &QToolButton::clicked, this, [this, k] { SBClick(k); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    connect(New, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(Load, &QPushButton::clicked, this, [this] { LoadClick(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(Colour, &QPushButton::clicked, this, [this] { ColourClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Redaktor, &QPushButton::clicked, this, [this] { RedaktorClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(MakeDisc, &QPushButton::clicked, this, [this] { MakeDiscClick(); });
    connect(TryMenu, &QPushButton::clicked, this, [this] { TryMenuClick(); });
    auto* tryMenuKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(tryMenuKey, &QShortcut::activated, this, [this] { TryMenuClick(); });
}

void TForm1::ApplyLanguageCaptions()
{
    New->setText(w_.Text(kNew));
    Load->setText(w_.Text(kLoad));
    Save->setText(w_.Text(kSave));
    Colour->setText(w_.Text(kColourEditorName));
    Redaktor->setText(w_.Text(kSectionEditorName));
    SetCaption(this, w_.ToText(MenuEditorCaption(w_.language)));
    ShowMenuCaptions();
    Label1->setText(w_.Text(kNameField));
    Label1->adjustSize();
    Label2->setText(w_.ToText(DescriptionLabel(w_.language)));
    Label2->adjustSize();
    SetInertCaption(Back, w_.Text(kExit));
    SetInertCaption(SpeedButton2, w_.Text(kBrowseCd));
    const QString tryMenu = w_.ToText(WithoutShortcutMark(w_.language.LanguageText(kTryTheMenu)));
    TryMenu->setToolTip(tryMenu + QStringLiteral(" (F5)"));
    TryMenu->setAccessibleName(tryMenu);
    MakeDisc->setToolTip(w_.Text(kMakeTheDisc));
    MakeDisc->setAccessibleName(w_.Text(kMakeTheDisc));
}

void TForm1::ShowMenuCaptions()
{
    for (int k = 1; k <= 10; ++k)
        SB[k - 1]->setText(w_.ToText(w_.model.Item(k).caption));
}

void TForm1::ShowDescription(const QString& text)
{
    ST1->setText(text);
}

void TForm1::FormCreate()
{
    // The one place the BaseDirectory is set: at start and on New. On New a
    // folder that has gone since keeps the BaseDirectory it had.
    const auto baseDirectory = RunStartUpSequence(w_.model, w_.language, w_.codePage.Leads(), w_.baseDirectory);
    if (!baseDirectory) {
        // UTF-8, so that a name the code page cannot write is named all the same.
        if (const auto outside = platform::CurrentDirectoryOutsideCodePage())
            throw std::runtime_error("The name of the folder \"" + *outside
                                     + "\" that Varnadel was started in has characters that the system's code page ("
                                     + w_.codePage.Name().toStdString()
                                     + ") cannot write, and Varnadel keeps its files below that folder, so it cannot "
                                       "start. Move Varnadel to a folder whose name that code page can write");
        throw std::runtime_error("The folder Varnadel was started in cannot be found (it may have been removed). "
                                 "Varnadel keeps its files below that folder, so it cannot start");
    }
    w_.baseDirectory = *baseDirectory;
    ApplyLanguageCaptions();
}

void TForm1::SBClick(int k)
{
    w_.model.SelectedItem = k;
    Edit1->setText(w_.ToText(w_.model.Item(k).caption));
    Edit2->setText(w_.ToText(w_.model.Item(k).description));
    w_.model.MenuSaved = false;
}

void TForm1::Edit1Change()
{
    if (w_.model.SelectedItem == 0)
        return;
    StoreFieldText(Edit1, w_.model.Item(w_.model.SelectedItem).caption, kTextLimit, w_.codePage);
    ShowMenuCaptions();
}

void TForm1::Edit2Change()
{
    if (w_.model.SelectedItem == 0)
        return;
    StoreFieldText(Edit2, w_.model.Item(w_.model.SelectedItem).description, kTextLimit, w_.codePage);
}

void TForm1::SBMouseMove(int k)
{
    ShowDescription(w_.ToText(w_.model.Item(k).description));
}

void TForm1::FormMouseMove()
{
    ShowDescription(w_.Text(kDescription));
}

void TForm1::Shape1MouseMove()
{
    ShowDescription(w_.Text(kDescription));
}

void TForm1::ST1MouseMove()
{
    ShowDescription(w_.Text(kDescription));
}

void TForm1::StaticText2MouseMove()
{
    ShowDescription(w_.Text(kDescription));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int k = 1; k <= 10; ++k)
            if (watched == SB[k - 1])
                SBMouseMove(k);
        if (watched == Shape1)
            Shape1MouseMove();
        else if (watched == ST1)
            ST1MouseMove();
        else if (watched == StaticText2)
            StaticText2MouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    // A move that a child passed on is not one over the background.
    if (childAt(event->position().toPoint()) == nullptr)
        FormMouseMove();
    QWidget::mouseMoveEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The main window: closing it ends the program, whatever else is open.
    QWidget::closeEvent(event);
    QApplication::quit();
}

void TForm1::NewClick()
{
    FormCreate();
    w_.model.MenuSaved = true;
}

void TForm1::LoadClick()
{
    w_.model.SelectedItem = 0;
    if (!LoadProjectHalf(w_.model, w_.baseDirectory, ReadMenuHalf)) {
        w_.toolkit.ShowMessage(this, w_.Text(kProjectNotOpened));
        return;
    }
    w_.model.SelectedItem = 0;
    ShowMenuCaptions();
    Edit1->clear();
    Edit2->clear();
    w_.model.MenuSaved = true;
}

void TForm1::SaveProject()
{
    auto written = ReplaceProjectFile(w_.model, w_.baseDirectory);
    if (written)
        written = WriteProjectSettingsFile(w_.language, w_.baseDirectory);
    if (!written) {
        ReportProjectWriteFailure(w_.toolkit, this, written.Failure(), w_.baseDirectory);
        return;
    }
    w_.model.MenuSaved = true;
    w_.toolkit.ShowMessage(this, w_.Text(kProjectSaved));
}

void TForm1::SaveClick()
{
    SaveProject();
}

void TForm1::ColourClick()
{
    ShowOrRaise(w_.windows.colourEditor.get());
}

void TForm1::Button1Click()
{
    ShowOrRaise(w_.windows.colourEditor.get());
}

void TForm1::RedaktorClick()
{
    if (!w_.model.MenuSaved) {
        if (!w_.toolkit.AskYesNo(this, w_.Text(kSaveQuestion), w_.Text(kSave)))
            return;
        // A failed save has been reported; the edits stay in memory, unsaved,
        // and the Section editor opens all the same.
        SaveProject();
    }
    ShowOrRaise(w_.windows.sectionEditor.get());
}

void TForm1::BitBtn4Click()
{
    ShowOrRaise(w_.windows.about.get());
}

void TForm1::TryMenuClick()
{
    w_.windows.menuPreview->Open();
}

void TForm1::MakeDiscClick()
{
    ShowOrRaise(w_.windows.disc.get());
}

void TForm1::BitBtn1Click()
{
    OD1.directory = FileNameText(LanguagesFolderName(w_.baseDirectory));
    // A cancel keeps the language in force; applying the last choice again
    // would throw away the menu captions for nothing.
    if (!w_.toolkit.RunFileDialog(this, OD1))
        return;
    const std::string path = FileNameBytes(OD1.fileName);
    // Kept from the BaseDirectory when below it, so that a moved folder (another
    // drive letter, a renamed folder) keeps its language.
    const auto below = RelativePathBelowFolder(OD1.fileName, FileNameText(w_.baseDirectory));
    const std::string remembered = below ? FileNameBytes(QDir::toNativeSeparators(*below)) : path;
    // On Windows the bytes would name another file, or none.
    const auto refusal = FileNameBytesHold(OD1.fileName) ? LanguageChoiceRefusal(remembered)
                                                         : std::optional<std::string>(
                                                               "its name has characters that the system's code page "
                                                               "cannot write");
    if (refusal) {
        w_.toolkit.ShowError(this, QStringLiteral("The language file \"%1\" cannot be chosen: %2")
                                       .arg(OD1.fileName, QString::fromStdString(*refusal)));
        return;
    }
    if (!ReadLanguageFile(w_.language, path))
        return;
    const WriteResult saved = SaveLanguageChoice(w_.baseDirectory, remembered);
    ResetMenuCaptions(w_.model, w_.language, w_.codePage.Leads());
    ApplyLanguageCaptions();
    // Reported once the window shows the texts that apply now.
    if (!saved)
        ReportWriteFailure(w_.toolkit, this, saved.Failure());
}
