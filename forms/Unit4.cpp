#include "Unit4.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "Accessibility.h"
#include "Controls.h"
#include "Fonts.h"

namespace {

// The maker is a build setting, so that each build names who stands behind it.
const QString kMakerName = QString::fromUtf8(VARNADEL_MAKER_NAME);
const QString kMakerWeb = QString::fromUtf8(VARNADEL_MAKER_WEB);
const QString kMakerMail = QString::fromUtf8(VARNADEL_MAKER_MAIL);

constexpr Place kPlaces[] = {
    {"Form4", {0, 0, 281, 146}},
    {"Shape1", {0, 0, 281, 145}},
    {"Label2", {0, 0, 281, 49}},
    {"Label1", {16, 8, 249, 33}},
    {"Label4", {16, 56, 249, 13}},
    {"Label6", {16, 88, 249, 13}},
    {"BitBtn1", {8, 112, 161, 25}},
    {"BitBtn2", {168, 112, 105, 25}},
};

const Place& At(std::string_view name)
{
    return PlaceOf(kPlaces, name);
}

// A label of fixed size on a coloured band, as the painted look wants.
QLabel* MakeBand(QWidget* parent, const Place& place, const QColor& background)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    PutAt(label, place);
    SetBackground(label, background);
    return label;
}

// A button that opens a link: link-blue text on the system's button face,
// which the window's black would otherwise replace; on a dark desktop, on the
// classic light face, where blue can be read.
QPushButton* MakeLinkButton(QWidget* parent, const Place& place, const QString& text)
{
    auto* button = MakeButton(parent, place, true);
    QPalette face = button->palette();
    face.setColor(QPalette::Button,
                  DarkDesktop() ? QColor(212, 208, 200) : QGuiApplication::palette().color(QPalette::Button));
    button->setPalette(face);
    SetTextColour(button, Qt::blue);
    QFont font = MsSansSerif(11, true);
    font.setUnderline(true);
    button->setFont(font);
    button->setText(text);
    return button;
}

}  // namespace

Places TForm4::PlaceTable()
{
    return kPlaces;
}

TForm4::TForm4(Workspace& workspace) : w_(workspace)
{
    MakeToolWindow(this, At("Form4"), true);
    SetCaption(this, QStringLiteral("Varnadel"));
    CreateControls();
    move(264, 232);
    CloseOnEscape(this);
}

void TForm4::CreateControls()
{
    // White, the classic system window colour, on every desktop: a dark
    // desktop's window colour would not be read on navy and blue.
    const QColor windowColour = Qt::white;
    SetBackground(this, Qt::black);

    Shape1 = new Shape(this, At("Shape1"));
    Shape1->SetFilled(true);
    Shape1->SetFill(Qt::blue, Qt::DiagCrossPattern);
    Shape1->SetBorder(QColor(128, 0, 0), 2);

    Label2 = MakeBand(this, At("Label2"), Qt::black);
    HideFromAssistiveTechnology(Label2);  // a black band, with no text ever

    Label1 = MakeBand(this, At("Label1"), QColor(0, 0, 128));
    QFont title = Arial(20, true);
    title.setItalic(true);
    title.setUnderline(true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    SetTextColour(Label1, windowColour);
    Label1->setText(QLatin1String(kProgramNameAndVersion));

    Label4 = MakeBand(this, At("Label4"), Qt::blue);
    Label4->setFont(MsSansSerif(11, true));
    SetTextColour(Label4, windowColour);
    Label4->setText(QStringLiteral("04.07.02"));

    Label6 = MakeBand(this, At("Label6"), Qt::blue);
    Label6->setFont(MsSansSerif(11, true));
    SetTextColour(Label6, windowColour);
    Label6->setText(kMakerName);

    BitBtn1 = MakeLinkButton(this, At("BitBtn1"), kMakerWeb);
    BitBtn1->setToolTip(QStringLiteral("Visit my site!"));
    BitBtn2 = MakeLinkButton(this, At("BitBtn2"), kMakerMail);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// A link that cannot be opened is not reported: the window stays as it was.
void TForm4::BitBtn1Click()
{
    w_.toolkit.OpenUrl(QUrl::fromUserInput(kMakerWeb));
}

void TForm4::BitBtn2Click()
{
    w_.toolkit.OpenUrl(QUrl(QStringLiteral("mailto:") + kMakerMail));
}
