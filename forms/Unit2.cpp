#include "Unit2.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "Accessibility.h"
#include "ColourFile.h"
#include "ColourText.h"
#include "Composition.h"
#include "Fonts.h"
#include "PaintedColour.h"
#include "ScreenControls.h"
#include "ScreenPainters.h"
#include "Unit1.h"
#include "WriteFailureBox.h"

namespace {

constexpr PlayerScreenNames kSampleNames{"Shape1", "Shape3", "ST1", "ST2", "Browse", "Exit"};

constexpr auto kPlaces = Joined(std::to_array<Place>({
                                    {"Form2", {0, 0, 508, 338}},
                                    {"New", {8, 0, 161, 25}},
                                    {"Load", {168, 0, 169, 25}},
                                    {"Save", {336, 0, 161, 25}},
                                    {"Fon", {8, 32, 249, 17}},
                                    {"POpys", {8, 48, 249, 17}},
                                    {"PPut", {8, 64, 249, 17}},
                                    {"FonF", {256, 32, 241, 17}},
                                    {"PPopF", {256, 48, 241, 17}},
                                    {"PPutF", {256, 64, 241, 17}},
                                }),
                                PlayerScreenPlaces({8, 87}, kSampleNames));

const Place& At(std::string_view name)
{
    return PlaceOf(kPlaces, name);
}

}  // namespace

Places TForm2::PlaceTable()
{
    return kPlaces;
}

TForm2::TForm2(Workspace& workspace) : w_(workspace)
{
    MakeToolWindow(this, At("Form2"), true);
    setFont(MsSansSerif(11));
    SetCaption(this, QStringLiteral("Colour"));
    CreateControls();
    painters_ = ScreenPainters({Shape1, Shape3, SB, ST1, ST2, Browse, Exit});
    // The sample starts in the default scheme but for Exit's black text.
    ApplyScheme(DefaultColourScheme());
    SetTextColour(Exit, ReadableBlackText());
    CentreOnScreen(this);
    CloseOnEscape(this);
}

void TForm2::CreateControls()
{
    New = MakeButton(this, At("New"), false);
    New->setText(QStringLiteral("&Default"));
    SetPicture(New, "document-revert", QStyle::SP_DialogResetButton);
    Load = MakeButton(this, At("Load"), false);
    Load->setText(QStringLiteral("&Load"));
    SetPicture(Load, "document-open", QStyle::SP_DialogOpenButton);
    Save = MakeButton(this, At("Save"), false);
    Save->setText(QStringLiteral("&Save"));
    SetPicture(Save, "document-save", QStyle::SP_DialogSaveButton);

    Fon = MakeButton(this, At("Fon"), true);
    Fon->setText(QStringLiteral("&Background"));
    POpys = MakeButton(this, At("POpys"), true);
    POpys->setText(QStringLiteral("&Description                 -->"));
    PPut = MakeButton(this, At("PPut"), true);
    PPut->setText(QStringLiteral("&Path                           -->"));
    FonF = MakeButton(this, At("FonF"), true);
    FonF->setText(QStringLiteral("&Colour of Button's font"));
    PPopF = MakeButton(this, At("PPopF"), true);
    PPopF->setText(QStringLiteral("-->                         &Font"));
    PPopF->setAccessibleName(QStringLiteral("Description font"));
    PPutF = MakeButton(this, At("PPutF"), true);
    PPutF->setText(QStringLiteral("-->                         &Font"));
    PPutF->setAccessibleName(QStringLiteral("Path font"));

    for (QPushButton* button : {Fon, POpys, PPut, FonF, PPopF, PPutF})
        LeaveCaptionTheButtonsHeight(button);

    const PlayerScreenParts sample = MakePlayerScreen(this, kPlaces, kSampleNames);
    Shape1 = sample.background;
    Shape1->SetFilled(true);
    Shape3 = sample.frame;
    SB = sample.buttons;
    ST1 = sample.description;
    for (QToolButton* button : SB)
        ShowAsStaticText(button);  // the sample's, pressing nothing
    ST1->setText(QStringLiteral("Description"));
    ST2 = sample.strip;
    ST2->setText(QStringLiteral("Path"));
    Browse = sample.browse;
    SetInertCaption(Browse, QStringLiteral("&Browse CD"));
    Exit = sample.exit;
    SetPicture(Exit, "application-exit", QStyle::SP_DialogCloseButton);
    SetInertCaption(Exit, QStringLiteral("&Exit"));

    setTabOrder(Fon, POpys);
    setTabOrder(POpys, PPut);
    setTabOrder(PPut, FonF);
    setTabOrder(FonF, PPutF);
    setTabOrder(PPutF, PPopF);

    connect(New, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(Load, &QPushButton::clicked, this, [this] { LoadClick(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(Fon, &QPushButton::clicked, this, [this] { FonClick(); });
    connect(POpys, &QPushButton::clicked, this, [this] { POpysClick(); });
    connect(PPut, &QPushButton::clicked, this, [this] { PPutClick(); });
    connect(FonF, &QPushButton::clicked, this, [this] { FonFClick(); });
    connect(PPopF, &QPushButton::clicked, this, [this] { PPopFClick(); });
    connect(PPutF, &QPushButton::clicked, this, [this] { PPutFClick(); });
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow()
{
    New->setText(w_.Text(kDefaultColours));
    Load->setText(w_.windows.menuEditor->Load->text());
    Save->setText(w_.windows.menuEditor->Save->text());
    SetInertCaption(Browse, w_.Text(kBrowseCd));
    SetInertCaption(Exit, w_.Text(kExit));
    SetCaption(this, w_.ToText(ColourEditorCaption(w_.language)));
    Fon->setText(w_.Text(kBackground));
    POpys->setText(w_.Text(kDescription));
    PPut->setText(w_.Text(kPath));
    FonF->setText(w_.Text(kButtonFontColour));
    PPopF->setText(w_.Text(kFont));
    PPutF->setText(w_.Text(kFont));
    for (int k = 1; k <= 10; ++k)
        SB[k - 1]->setText(w_.ToText(DefaultEntryName(w_.language, k, w_.codePage.Leads())));
    ST1->setText(w_.Text(kDescription));
    ST2->setText(w_.Text(kPath));
}

void TForm2::PickColour(std::string& field, const PaintColour& paint)
{
    // A cancelled dialog changes nothing; it keeps the colour accepted last.
    if (!w_.toolkit.RunColourDialog(this, CD1))
        return;
    const ColourValue value = ColourValueOf(CD1);
    paint(value);
    field = ColourToText(value);
}

void TForm2::FonClick()
{
    PickColour(w_.colours.BackgroundColour, painters_.background);
}

void TForm2::POpysClick()
{
    PickColour(w_.colours.DescriptionBoxColour, painters_.descriptionBox);
}

void TForm2::PPutClick()
{
    PickColour(w_.colours.PathBoxColour, painters_.pathBox);
}

void TForm2::FonFClick()
{
    PickColour(w_.colours.ButtonFontColour, painters_.buttonFont);
}

void TForm2::PPopFClick()
{
    PickColour(w_.colours.DescriptionFontColour, painters_.descriptionFont);
}

void TForm2::PPutFClick()
{
    PickColour(w_.colours.PathFontColour, painters_.pathFont);
}

void TForm2::NewClick()
{
    w_.colours = DefaultColourScheme();
    ApplyScheme(w_.colours);
}

void TForm2::LoadClick()
{
    if (!ReadColourFile(w_.colours, w_.baseDirectory)) {
        w_.toolkit.ShowMessage(this, w_.Text(kColourFileNotOpened));
        return;
    }
    ApplyScheme(w_.colours);
}

void TForm2::SaveClick()
{
    if (const WriteResult saved = SaveColourFile(w_.colours, w_.baseDirectory); !saved) {
        ReportWriteFailure(w_.toolkit, this, saved.Failure());
        return;
    }
    w_.toolkit.ShowMessage(this, w_.Text(kProjectSaved));
}

void TForm2::ApplyScheme(const ColourScheme& scheme)
{
    if (auto error = ApplyColourScheme(scheme, painters_))
        w_.toolkit.ShowError(this, w_.ToText(*error));
}
