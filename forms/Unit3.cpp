#include "Unit3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStorageInfo>
#include <QToolButton>

#include "BrowsePath.h"
#include "ByteLimits.h"
#include "Composition.h"
#include "FieldText.h"
#include "FileNameText.h"
#include "FileNames.h"
#include "MenuPreview.h"
#include "Fonts.h"
#include "ProjectBackup.h"
#include "ProjectFiles.h"
#include "ScreenControls.h"
#include "SectionDefaults.h"
#include "Unit1.h"
#include "WriteFailureBox.h"

namespace {

const QColor kNavy(0, 0, 128);

// Narrower than this is hard to read; such a text is left to run under the control.
constexpr int kNarrowestStretch = 60;

// A label's text, drawn narrower where it would run under the control it
// names: the fonts that stand in for MS Sans Serif are wider.
void SetLabelText(QLabel* label, const QString& text, const QWidget* named)
{
    label->setText(text);
    QFont font = label->font();
    for (int stretch = QFont::Unstretched;; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
        if (label->geometry().right() < named->x() || stretch == kNarrowestStretch)
            return;
    }
}

// The upper part, laid out like the player's section screen.
constexpr PlayerScreenNames kPreviewNames{"Shape1", "Shape3", "ST1", "ST2", "SpeedButton2", "SpeedButton1"};

constexpr auto kPlaces = Joined(Joined(std::to_array<Place>({
                                           {"Form3", {0, 0, 508, 393}},
                                           {"New", {25, 0, 120, 25}},
                                           {"Load", {141, 0, 120, 25}},
                                           {"Save", {257, 0, 118, 25}},
                                           {"Back", {373, 0, 121, 25}},
                                           {"Label1", {8, 33, 0, 0}},
                                           {"ComboBox1", {56, 33, 444, 21}},
                                       }),
                                       PlayerScreenPlaces({8, 55}, kPreviewNames)),
                                std::to_array<Place>({
                                    {"Shape2", {8, 310, 492, 79}},
                                    {"Label2", {17, 316, 0, 0}},
                                    {"ENazv", {96, 316, 398, 16}},
                                    {"Label3", {17, 338, 0, 0}},
                                    {"EOpys", {96, 338, 398, 16}},
                                    {"Label4", {17, 365, 0, 0}},
                                    {"EPath", {96, 365, 327, 16}},
                                    {"Browse", {428, 365, 66, 16}},
                                }));

const Place& At(std::string_view name)
{
    return PlaceOf(kPlaces, name);
}

}  // namespace

Places TForm3::PlaceTable()
{
    return kPlaces;
}

TForm3::TForm3(Workspace& workspace) : w_(workspace)
{
    MakeToolWindow(this, At("Form3"), false);
    setFont(MsSansSerif(11));
    SetCaption(this, QLatin1String(kProgramNameAndVersion) + QStringLiteral(" [Section Editor]"));
    CreateControls();
    CentreOnScreen(this);
    FormCreate();
}

void TForm3::CreateControls()
{
    QFont bold = font();
    bold.setBold(true);

    New = MakeButton(this, At("New"), false);
    New->setText(QStringLiteral("&New"));
    SetPicture(New, "document-new", QStyle::SP_FileIcon);
    Load = MakeButton(this, At("Load"), false);
    Load->setText(QStringLiteral("&Load"));
    SetPicture(Load, "document-open", QStyle::SP_DialogOpenButton);
    Save = MakeButton(this, At("Save"), false);
    Save->setText(QStringLiteral("&Save"));
    SetPicture(Save, "document-save", QStyle::SP_DialogSaveButton);
    Back = MakeButton(this, At("Back"), true);
    Back->setText(QStringLiteral("&Menu Editor"));
    SetPicture(Back, "go-previous", QStyle::SP_ArrowBack);

    Label1 = MakeLabel(this, At("Label1"), true);
    // White on navy on every desktop, as on the classic Windows desktop it comes from.
    ComboBox1 = MakeDropDownList(this, At("ComboBox1"), kNavy, Qt::white);
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->setFont(bold);
    Label1->setBuddy(ComboBox1);
    // The labels are fitted to their controls when the window shows, in the language's texts.
    Label1->setText(QStringLiteral("Section:"));

    const PlayerScreenParts preview = MakePlayerScreen(this, kPlaces, kPreviewNames);
    Shape1 = preview.background;
    Shape3 = preview.frame;
    SB = preview.buttons;
    ST1 = preview.description;
    ST1->setText(QStringLiteral("Description"));
    ST2 = preview.strip;
    SetBackground(ST2, kNavy);
    SetTextColour(ST2, Qt::white);
    ST2->setText(QStringLiteral("Path"));
    SpeedButton2 = preview.browse;
    SetInertCaption(SpeedButton2, QStringLiteral("&Browse CD"));
    SpeedButton1 = preview.exit;
    SetTextColour(SpeedButton1, ReadableBlackText());
    SetPicture(SpeedButton1, "go-previous", QStyle::SP_ArrowBack);
    SetInertCaption(SpeedButton1, QStringLiteral("&Back"));

    Shape2 = new Shape(this, At("Shape2"));
    Label2 = MakeLabel(this, At("Label2"), true);
    ENazv = MakeEdit(this, At("ENazv"));
    Label2->setBuddy(ENazv);
    Label2->setText(QStringLiteral("Name:"));
    Label3 = MakeLabel(this, At("Label3"), true);
    EOpys = MakeEdit(this, At("EOpys"));
    Label3->setBuddy(EOpys);
    Label3->setText(QStringLiteral("Description:"));
    Label4 = MakeLabel(this, At("Label4"), true);
    EPath = MakeEdit(this, At("EPath"));
    Label4->setBuddy(EPath);
    Label4->setText(QStringLiteral("Path:"));
    EPath->setReadOnly(true);
    SetBackground(EPath, kNavy);
    SetTextColour(EPath, Qt::white);
    Browse = MakeButton(this, At("Browse"), true);
    Browse->setText(QStringLiteral("&Browse"));

    OD1.title = QStringLiteral("Path...");

    // Only the entry buttons react to the pointer.
    for (QToolButton* button : SB) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }

    setTabOrder(ComboBox1, Back);
    setTabOrder(Back, ENazv);
    setTabOrder(ENazv, EOpys);
    setTabOrder(EOpys, EPath);
    setTabOrder(EPath, Browse);

    connect(New, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(Load, &QPushButton::clicked, this, [this] { LoadClick(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(Back, &QPushButton::clicked, this, [this] { BackClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    for (int k = 1; k <= 10; ++k)
        connect(SB[k - 1], &QToolButton::clicked, this, [this, k] { SBClick(k); });
    connect(ENazv, &QLineEdit::textChanged, this, [this] { ENazvChange(); });
    connect(EOpys, &QLineEdit::textChanged, this, [this] { EOpysChange(); });
    connect(EPath, &QLineEdit::textChanged, this, [this] { EPathChange(); });
    connect(Browse, &QPushButton::clicked, this, [this] { BrowseClick(); });
    // F5 tries the menu here as in the Menu editor.
    auto* tryMenuKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(tryMenuKey, &QShortcut::activated, this, [this] { w_.windows.menuPreview->Open(); });
}

void TForm3::ApplyLanguageCaptions()
{
    New->setText(w_.Text(kNew));
    Load->setText(w_.Text(kLoad));
    Save->setText(w_.Text(kSave));
    Back->setText(w_.Text(kMenuEditorName));
    SetLabelText(Label1, w_.Text(kSectionField), ComboBox1);
    SetLabelText(Label2, w_.Text(kNameField), ENazv);
    SetLabelText(Label3, w_.Text(kDescriptionField), EOpys);
    SetLabelText(Label4, w_.Text(kPathField), EPath);
    Browse->setText(w_.Text(kBrowse));
    SetInertCaption(SpeedButton1, w_.Text(kBack));
    SetInertCaption(SpeedButton2, w_.Text(kBrowseCd));
    ST2->setText(w_.Text(kPath));
    ST1->setText(w_.Text(kDescription));
}

void TForm3::FillSectionList()
{
    ComboBox1->clear();
    for (int i = 1; i <= kMenuItems; ++i)
        if (w_.model.InUse(i))
            ComboBox1->addItem(w_.ToText(w_.model.Item(i).caption));
    ComboBox1->setCurrentIndex(-1);
}

void TForm3::ShowDefaultEntryNames()
{
    for (int k = 1; k <= kEntries; ++k)
        SB[k - 1]->setText(w_.ToText(DefaultEntryName(w_.language, k, w_.codePage.Leads())));
}

void TForm3::ShowEntryNames()
{
    const Section& section = w_.model.SectionOf(w_.model.SelectedSection);
    for (int k = 1; k <= kEntries; ++k)
        SB[k - 1]->setText(w_.ToText(section.Entry(k).name));
}

void TForm3::EmptyFields()
{
    // Only with no entry chosen, so that the change handlers store nothing.
    EPath->clear();
    EOpys->clear();
    ENazv->clear();
}

bool TForm3::EntryChosen() const
{
    return w_.model.SelectedSection != 0 && w_.model.SelectedEntry != 0;
}

SectionEntry& TForm3::ChosenEntry()
{
    return w_.model.SectionOf(w_.model.SelectedSection).Entry(w_.model.SelectedEntry);
}

void TForm3::FormCreate()
{
    w_.model.SelectedEntry = 0;
}

void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow()
{
    w_.model.SelectedEntry = 0;
    EmptyFields();
    ShowDefaultEntryNames();
    ApplyLanguageCaptions();
    SetCaption(this, w_.ToText(SectionEditorCaption(w_.language)));
    FillSectionList();
    w_.model.SectionsSaved = true;
    w_.windows.menuEditor->hide();
}

void TForm3::ComboBox1Click()
{
    const QString shown = ComboBox1->currentText();
    // A later match wins: of two items with one caption, the higher-numbered section is edited.
    for (int i = 1; i <= kMenuItems; ++i)
        if (shown == w_.ToText(w_.model.Item(i).caption))
            w_.model.SelectedSection = i;
    w_.model.SelectedEntry = 0;
    if (w_.model.SelectedSection != 0) {
        NameEmptyEntries(w_.model.SectionOf(w_.model.SelectedSection), w_.language, w_.codePage.Leads());
        ShowEntryNames();
    }
    EmptyFields();
}

void TForm3::SBClick(int k)
{
    if (w_.model.SelectedSection == 0) {
        w_.toolkit.ShowMessage(this, w_.Text(kChooseSectionFirst));
        return;
    }
    // The selection first: each field's change handler stores into it at once.
    w_.model.SelectedEntry = k;
    const SectionEntry& entry = ChosenEntry();
    EPath->setText(w_.ToText(entry.path));
    EOpys->setText(w_.ToText(entry.description));
    ENazv->setText(w_.ToText(entry.name));
    w_.model.SectionsSaved = false;
}

void TForm3::SBMouseMove(int k)
{
    if (w_.model.SelectedSection == 0)
        return;
    const SectionEntry& entry = w_.model.SectionOf(w_.model.SelectedSection).Entry(k);
    ST1->setText(w_.ToText(entry.description));
    ST2->setText(w_.ToText(entry.path));
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        for (int k = 1; k <= 10; ++k)
            if (watched == SB[k - 1])
                SBMouseMove(k);
    return QWidget::eventFilter(watched, event);
}

void TForm3::ENazvChange()
{
    if (!EntryChosen())
        return;
    StoreFieldText(ENazv, ChosenEntry().name, kTextLimit, w_.codePage);
    SB[w_.model.SelectedEntry - 1]->setText(w_.ToText(ChosenEntry().name));
}

void TForm3::EOpysChange()
{
    if (EntryChosen())
        StoreFieldText(EOpys, ChosenEntry().description, kTextLimit, w_.codePage);
}

void TForm3::EPathChange()
{
    if (EntryChosen())
        StoreFieldText(EPath, ChosenEntry().path, kPathLimit, w_.codePage);
}

void TForm3::BrowseClick()
{
    if (w_.model.SelectedSection == 0) {
        w_.toolkit.ShowMessage(this, w_.Text(kChooseSectionFirst));
        return;
    }
    if (w_.model.SelectedEntry == 0) {
        w_.toolkit.ShowMessage(this, w_.Text(kChooseEntryFirst));
        return;
    }
    // Filling ten entries from one disc should not mean walking there ten times.
    QStringList roots{FileNameText(ProjectFolderName(w_.baseDirectory))};
    if (!lastBrowseFolder_.isEmpty())
        roots.append(QStorageInfo(lastBrowseFolder_).rootPath());
    OD1.directory = BrowseFolder(w_.ToText(ChosenEntry().path), roots, lastBrowseFolder_);
    const bool chosen = w_.toolkit.RunFileDialog(this, OD1);
    const QString fileName = OD1.fileName;
    OD1Close();
    if (!chosen)
        return;  // a cancel keeps the entry's path
    lastBrowseFolder_ = QFileInfo(fileName).absolutePath();
    const QString discFolder = FileNameText(ProjectFolderName(w_.baseDirectory));
    // A cut path would name another file.
    std::string path = w_.codePage.ToBytes(BrowsePath(fileName, discFolder));
    if (path.size() > kPathLimit) {
        w_.toolkit.ShowError(this, QStringLiteral("The file \"%1\" cannot be chosen: its path on the disc would be "
                                                  "longer than the %2 bytes an entry can hold")
                                       .arg(fileName)
                                       .arg(kPathLimit));
        return;
    }
    ChosenEntry().path = std::move(path);
    EPath->setText(w_.ToText(ChosenEntry().path));
}

void TForm3::OD1Close()
{
    OD1.fileName.clear();
}

void TForm3::BackClick()
{
    if (!w_.model.SectionsSaved) {
        if (!w_.toolkit.AskYesNo(this, w_.Text(kSectionSaveQuestion), QStringLiteral("!!!")))
            return;
        // A failed save has been reported; the edits stay in memory, unsaved,
        // and the Menu editor returns all the same.
        SaveSections();
    }
    ComboBox1->clear();
    ShowOrRaise(w_.windows.menuEditor);
    hide();
}

void TForm3::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    FormClose();
}

void TForm3::FormClose()
{
    // Ends the program as closing the Menu editor does: nothing asked, nothing saved.
    QApplication::quit();
}

void TForm3::NewClick()
{
    ResetSections(w_.model, w_.language, w_.codePage.Leads());
    w_.model.SectionsSaved = true;
    if (w_.model.SelectedSection == 0)
        return;
    ShowEntryNames();
    w_.model.SelectedEntry = 0;
    EmptyFields();
}

void TForm3::LoadClick()
{
    w_.model.SectionsSaved = true;
    w_.model.SelectedEntry = 0;
    w_.model.SelectedSection = 0;
    ShowDefaultEntryNames();
    if (!LoadProjectHalf(w_.model, w_.baseDirectory, ReadSectionHalf)) {
        w_.toolkit.ShowMessage(this, w_.Text(kProjectNotOpened));
        return;
    }
    FillSectionList();
    w_.model.SectionsSaved = true;
}

void TForm3::SaveSections()
{
    if (const WriteResult written = ReplaceProjectFile(w_.model, w_.baseDirectory); !written) {
        ReportProjectWriteFailure(w_.toolkit, this, written.Failure(), w_.baseDirectory);
        return;
    }
    w_.model.SectionsSaved = true;
    w_.toolkit.ShowMessage(this, w_.Text(kProjectSaved));
}

void TForm3::SaveClick()
{
    SaveSections();
}

void TForm3::ShowEntry(int section, int entry)
{
    if (!w_.model.InUse(section))
        return;
    ShowOrRaise(this);
    // The section's place in the list, which holds the menu items in use in their order.
    int index = -1;
    for (int i = 1; i <= section; ++i)
        if (w_.model.InUse(i))
            ++index;
    ComboBox1->setCurrentIndex(index);
    ComboBox1Click();
    SBClick(entry);
}
