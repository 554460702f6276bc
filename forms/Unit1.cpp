#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "Composition.h"
#include "DiscTexts.h"
#include "DiscWindow.h"
#include "FieldText.h"
#include "FileNameText.h"
#include "FileNames.h"
#include "Fonts.h"
#include "LanguageFile.h"
#include "LineReader.h"
#include "ProjectFiles.h"
#include "StartUp.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WriteFailureBox.h"

namespace {

constexpr int kMenuButtonTops[] = {48, 80, 112, 144, 176};

}  // namespace

TForm1::TForm1(Workspace& workspace) : w_(workspace)
{
    setObjectName(QStringLiteral("Form1"));
    // The designed 514 pixels, the preview's button and the disc button beside it.
    MakeToolWindow(this, 564, 347, false);
    setFont(MsSansSerif(11));
    SetCaption(this, QStringLiteral("Varnadel 1.6 [Menu Editor]"));
    CreateControls();
    CentreOnScreen(this);
    FormCreate();
}

void TForm1::CreateControls()
{
    New = MakeButton(this, {0, 0, 73, 25}, false);
    New->setText(QStringLiteral("&New"));
    SetPicture(New, "document-new", QStyle::SP_FileIcon);
    Load = MakeButton(this, {72, 0, 89, 25}, false);
    Load->setText(QStringLiteral("&Load"));
    SetPicture(Load, "document-open", QStyle::SP_DialogOpenButton);
    Save = MakeButton(this, {160, 0, 89, 25}, false);
    Save->setText(QStringLiteral("&Save"));
    SetPicture(Save, "document-save", QStyle::SP_DialogSaveButton);
    Colour = MakeButton(this, {248, 0, 89, 25}, true);
    Colour->setText(QStringLiteral("&Colour"));
    SetPicture(Colour, "preferences-desktop-color", QStyle::SP_DesktopIcon);
    Redaktor = MakeButton(this, {336, 0, 129, 25}, false);
    Redaktor->setText(QStringLiteral("&Section Editor"));
    SetPicture(Redaktor, "document-edit", QStyle::SP_FileDialogDetailedView);
    BitBtn1 = MakeButton(this, {464, 0, 25, 25}, true);
    BitBtn1->setToolTip(QStringLiteral("Choose language"));
    SetPicture(BitBtn1, "preferences-desktop-locale", QStyle::SP_FileDialogContentsView);
    BitBtn4 = MakeButton(this, {488, 0, 25, 25}, true);
    SetPicture(BitBtn4, "help-about", QStyle::SP_MessageBoxInformation);
    MakeDisc = MakeButton(this, {538, 0, 25, 25}, false);
    MakeDisc->setObjectName(QStringLiteral("MakeDisc"));
    SetPicture(MakeDisc, "media-optical", QStyle::SP_DriveCDIcon);

    Shape1 = new Shape(this);
    Shape1->setGeometry(8, 32, 497, 249);
    Shape3 = new Shape(this);
    Shape3->setGeometry(16, 40, 481, 169);
    for (int k = 1; k <= 10; ++k) {
        const int left = k <= 5 ? 24 : 264;
        SB[k - 1] = MakeFlatButton(this, {left, kMenuButtonTops[(k - 1) % 5], 225, 25});
    }

    ST1 = MakeStaticText(this, {16, 216, 393, 41});
    QFont bold = font();
    bold.setBold(true);
    ST1->setFont(bold);
    StaticText2 = MakeStaticText(this, {16, 264, 393, 17});
    StaticText2->setFont(bold);
    StaticText2->setWordWrap(false);
    StaticText2->setText(QStringLiteral("Varnadel 1.6") + QString(23, QLatin1Char(' ')));
    SetBackground(StaticText2, QColor(0, 0, 128));
    SetTextColour(StaticText2, Qt::white);

    SpeedButton2 = MakeFlatButton(this, {416, 216, 81, 17});
    SpeedButton2->setFont(Tahoma(9, true));
    SpeedButton2->setText(QStringLiteral("&Browse CD"));
    Back = MakeFlatButton(this, {416, 240, 81, 25});
    Back->setFont(Tahoma(13, true));
    SetTextColour(Back, Qt::black);
    SetPicture(Back, "application-exit", QStyle::SP_DialogCloseButton);
    Back->setText(QStringLiteral("&Exit"));

    Shape2 = new Shape(this);
    Shape2->setGeometry(8, 288, 497, 57);
    Label1 = MakeLabel(this, 16, 296, true);
    Label1->setText(QStringLiteral("Name:"));
    Edit1 = MakeEdit(this, {104, 296, 393, 17});
    Label2 = MakeLabel(this, 16, 320, true);
    Label2->setText(QStringLiteral("Description:"));
    Edit2 = MakeEdit(this, {104, 320, 393, 17});
    // Outside the client area: it only takes the Enter key of the two fields.
    Button1 = MakeButton(this, {592, 64, 41, 17}, true);
    Button1->setText(QStringLiteral("Button1"));

    OD1.title = QStringLiteral("Choose language");
    OD1.filter = QStringLiteral("Language Files|*.lng");
    OD1.hideReadOnly = true;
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
}

void TForm1::ApplyLanguageCaptions()
{
    New->setText(w_.Text(1));
    Load->setText(w_.Text(2));
    Save->setText(w_.Text(3));
    Colour->setText(w_.Text(4));
    Redaktor->setText(w_.Text(5));
    SetCaption(this, w_.ToText(MenuEditorCaption(w_.language)));
    ShowMenuCaptions();
    Label1->setText(w_.Text(8));
    Label1->adjustSize();
    Label2->setText(w_.ToText(DescriptionLabel(w_.language)));
    Label2->adjustSize();
    Back->setText(w_.Text(10));
    SpeedButton2->setText(w_.Text(11));
    MakeDisc->setToolTip(w_.Text(kMakeTheDiscLine));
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
    RunStartUpSequence(w_.model, w_.language, w_.baseDirectory);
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
    ShowDescription(w_.Text(9));
}

void TForm1::Shape1MouseMove()
{
    ShowDescription(w_.Text(9));
}

void TForm1::ST1MouseMove()
{
    ShowDescription(w_.Text(9));
}

void TForm1::StaticText2MouseMove()
{
    ShowDescription(w_.Text(9));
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
    if (!ReadMenuHalf(w_.model, w_.baseDirectory)) {
        w_.toolkit.ShowMessage(this, w_.Text(16));
        return;
    }
    w_.model.SelectedItem = 0;
    ShowMenuCaptions();
    Edit1->clear();
    Edit2->clear();
    w_.model.MenuSaved = true;
}

bool TForm1::SaveProject()
{
    auto failure = WriteProjectFile(w_.model, w_.baseDirectory);
    if (!failure)
        failure = WriteProjectSettingsFile(w_.language, w_.baseDirectory);
    if (failure) {
        ReportWriteFailure(w_.toolkit, this, *failure);
        return false;
    }
    w_.model.MenuSaved = true;
    w_.toolkit.ShowMessage(this, w_.Text(12));
    return true;
}

void TForm1::SaveClick()
{
    SaveProject();
}

void TForm1::ColourClick()
{
    ShowOrRaise(w_.windows.colourEditor);
}

void TForm1::Button1Click()
{
    ShowOrRaise(w_.windows.colourEditor);
}

void TForm1::RedaktorClick()
{
    if (!w_.model.MenuSaved) {
        if (!w_.toolkit.AskYesNo(this, w_.Text(18), w_.Text(3)))
            return;
        if (!SaveProject())
            return;
    }
    ShowOrRaise(w_.windows.sectionEditor);
}

void TForm1::BitBtn4Click()
{
    ShowOrRaise(w_.windows.about);
}

void TForm1::MakeDiscClick()
{
    ShowOrRaise(w_.windows.disc);
}

void TForm1::BitBtn1Click()
{
    OD1.directory = FileNameText(LanguagesFolderName(w_.baseDirectory));
    // A cancel keeps the language in force; applying the last choice again
    // would throw away the menu captions for nothing.
    if (!w_.toolkit.RunFileDialog(this, OD1))
        return;
    const std::string path = FileNameBytes(OD1.fileName);
    if (const auto refusal = LanguageChoiceRefusal(path)) {
        w_.toolkit.ShowError(this, QStringLiteral("The language file \"%1\" cannot be chosen: %2")
                                       .arg(OD1.fileName, QString::fromStdString(*refusal)));
        return;
    }
    if (!ReadLanguageFile(w_.language, path))
        return;
    const auto failure = SaveLanguageChoice(w_.baseDirectory, path);
    ResetMenuCaptions(w_.model, w_.language);
    ApplyLanguageCaptions();
    // Reported once the window shows the texts that apply now.
    if (failure)
        ReportWriteFailure(w_.toolkit, this, *failure);
}
