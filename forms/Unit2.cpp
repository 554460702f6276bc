#include "Unit2.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "ColourFile.h"
#include "ColourText.h"
#include "Composition.h"
#include "EntryButtons.h"
#include "Fonts.h"
#include "PaintedColour.h"
#include "ScreenPainters.h"
#include "Unit1.h"
#include "WriteFailureBox.h"

namespace {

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
                                    {"Shape1", {8, 87, 492, 247}},
                                    {"Shape3", {17, 95, 477, 167}},
                                    {"ST1", {17, 269, 390, 41}},
                                    {"ST2", {17, 319, 390, 15}},
                                    {"Browse", {411, 269, 83, 17}},
                                    {"Exit", {411, 293, 83, 27}},
                                }),
                                EntryButtonPlaces({25, 103}));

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
    painters_ = ScreenPainters({Shape1, SB, ST1, ST2, Browse, Exit});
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

    Shape1 = new Shape(this, At("Shape1"));
    Shape1->SetFilled(true);
    Shape3 = new Shape(this, At("Shape3"));
    SB = MakeEntryButtons(this, kPlaces);

    QFont bold = font();
    bold.setBold(true);
    ST1 = MakeStaticText(this, At("ST1"));
    ST1->setFont(bold);
    ST1->setText(QStringLiteral("Description"));
    ST2 = MakeStaticText(this, At("ST2"));
    ST2->setFont(bold);
    ST2->setWordWrap(false);
    ST2->setText(QStringLiteral("Path"));

    Browse = MakeFlatButton(this, At("Browse"));
    Browse->setFont(Tahoma(9, true));
    SetInertCaption(Browse, QStringLiteral("&Browse CD"));
    Exit = MakeFlatButton(this, At("Exit"));
    Exit->setFont(Tahoma(13, true));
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
    New->setText(w_.Text(20));
    Load->setText(w_.windows.menuEditor->Load->text());
    Save->setText(w_.windows.menuEditor->Save->text());
    SetInertCaption(Browse, w_.Text(11));
    SetInertCaption(Exit, w_.Text(10));
    SetCaption(this, w_.ToText(ColourEditorCaption(w_.language)));
    Fon->setText(w_.Text(26));
    POpys->setText(w_.Text(9));
    PPut->setText(w_.Text(27));
    FonF->setText(w_.Text(21));
    PPopF->setText(w_.Text(22));
    PPutF->setText(w_.Text(22));
    for (int k = 1; k <= 10; ++k)
        SB[k - 1]->setText(w_.ToText(DefaultEntryName(w_.language, k, w_.codePage.Leads())));
    ST1->setText(w_.Text(9));
    ST2->setText(w_.Text(27));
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
        w_.toolkit.ShowMessage(this, w_.Text(18));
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
    w_.toolkit.ShowMessage(this, w_.Text(12));
}

void TForm2::ApplyScheme(const ColourScheme& scheme)
{
    if (auto error = ApplyColourScheme(scheme, painters_))
        w_.toolkit.ShowError(this, w_.ToText(*error));
}
