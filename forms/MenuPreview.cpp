#include "MenuPreview.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <array>
#include <string_view>

#include "Accessibility.h"
#include "ApplyColourScheme.h"
#include "Composition.h"
#include "DiscPath.h"
#include "FileNameText.h"
#include "FileNames.h"
#include "Folders.h"
#include "Fonts.h"
#include "PaintedColour.h"
#include "ScreenControls.h"
#include "ScreenPainters.h"
#include "Unit1.h"

namespace {

// The window is the player's: its two screens fill it, the main screen laid
// out as the Menu editor's upper part, a section as the Section editor's.
constexpr QRect kWindow{0, 0, player_screen::kWindowWidth, player_screen::kWindowHeight};
constexpr Place kPlaces[] = {
    {"MenuPreview", kWindow},
    {"MenuScreen", kWindow},
    {"SectionScreen", kWindow},
};
constexpr PlayerScreenNames kMainNames{"Background", "Frame", "Description", "TitleStrip", "BrowseCd", "Exit"};
constexpr PlayerScreenNames kSectionNames{"Background", "Frame", "Description", "PathBox", "BrowseCd", "Back"};
constexpr auto kMainPlaces = MainScreenPlaces({0, 0}, kMainNames);
constexpr QPoint kSectionArea{player_screen::section_screen::kAreaLeft, player_screen::section_screen::kAreaTop};
constexpr auto kSectionPlaces =
    Joined(std::to_array<Place>({{"SectionList", OnWindow(player_screen::section_screen::kList, {0, 0})}}),
           PlayerScreenPlaces(kSectionArea, kSectionNames));

const Place& At(std::string_view name)
{
    return PlaceOf(kPlaces, name);
}

// Tab and the arrows move the focus as Tab does; a click or the window's activation does not count.
bool ByKeyboard(QEvent* focusIn)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(focusIn)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

}  // namespace

Places MenuPreview::PlaceTable()
{
    return kPlaces;
}

Places MenuPreview::MainScreenPlaceTable()
{
    return kMainPlaces;
}

Places MenuPreview::SectionScreenPlaceTable()
{
    return kSectionPlaces;
}

MenuPreview::MenuPreview(Workspace& workspace) : w_(workspace)
{
    MakeToolWindow(this, At("MenuPreview"), false);
    setFont(MsSansSerif(11));

    Menu = MakeScreen("MenuScreen", kMainPlaces, kMainNames);
    SetPicture(Menu.exit, "application-exit", QStyle::SP_DialogCloseButton);
    Section = MakeScreen("SectionScreen", kSectionPlaces, kSectionNames);
    SectionList = MakeDropDownList(Section.page, PlaceOf(kSectionPlaces, "SectionList"), Qt::white, Qt::black);
    SectionList->setAccessibleName(QStringLiteral("Section"));
    // As in the player, the keyboard goes round the buttons; the list takes the pointer.
    SectionList->setFocusPolicy(Qt::ClickFocus);
    connect(SectionList, &QComboBox::activated, this, [this](int row) { SectionListClick(row); });
    SetPicture(Section.exit, "go-previous", QStyle::SP_ArrowBack);
    Section.page->hide();
    for (QWidget* reacting : std::initializer_list<QWidget*>{Menu.background, Menu.description, Menu.strip}) {
        reacting->setMouseTracking(true);
        reacting->installEventFilter(this);
    }

    for (int k = 1; k <= 10; ++k) {
        connect(Menu.buttons[k - 1], &QToolButton::clicked, this, [this, k] { MenuButtonClick(k); });
        connect(Section.buttons[k - 1], &QToolButton::clicked, this, [this, k] { EntryClick(k); });
    }
    for (const Screen* shown : {&Menu, &Section})
        connect(shown->browse, &QToolButton::clicked, this, [this] { BrowseClick(); });
    connect(Menu.exit, &QToolButton::clicked, this, [this] { ExitClick(); });
    connect(Section.exit, &QToolButton::clicked, this, [this] { BackClick(); });
    // As in the player: Escape on a section goes back to the main menu.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { shownSection_ == 0 ? ExitClick() : BackClick(); });

    CentreOnScreen(this);
}

MenuPreview::Screen MenuPreview::MakeScreen(const char* name, Places places, const PlayerScreenNames& names)
{
    Screen screen;
    screen.page = new QWidget(this);
    SetAccessibleRole(screen.page, QAccessible::Pane);
    screen.page->setAccessibleName(std::string_view(name) == "MenuScreen" ? QStringLiteral("Main menu")
                                                                          : QStringLiteral("Section"));
    PutAt(screen.page, At(name));
    static_cast<PlayerScreenParts&>(screen) = MakePlayerScreen(screen.page, places, names);
    screen.background->SetFilled(true);

    // The buttons react to the pointer on both screens; on the main menu the
    // background, the description box and the title strip do as well.
    for (QToolButton* button : screen.buttons)
        button->setMouseTracking(true);
    // The keyboard reaches every button of the screen, in the order they were made, as in the player.
    for (QToolButton* button : ScreenButtons(screen)) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
    }
    return screen;
}

void MenuPreview::ApplyLanguageCaptions()
{
    SetCaption(this, w_.ToText(MenuPreviewCaption(w_.language)));
    for (const Screen* screen : {&Menu, &Section}) {
        screen->description->setText(w_.Text(kDescription));
        screen->browse->setText(w_.Text(kBrowseCd));
    }
    Menu.exit->setText(w_.Text(kExit));
    // The player's title strip, as the Menu editor shows it.
    Menu.strip->setText(w_.windows.menuEditor->StaticText2->text());
    Section.strip->setText(w_.Text(kPath));
    Section.exit->setText(w_.Text(kBack));
}

// Every field paints, the player's default where the scheme has no colour.
void MenuPreview::PaintScheme()
{
    const ColourScheme player = PlayerColourScheme(w_.colours);
    const player_screen::ScreenColours colours = player_screen::ColoursOf(w_.colours);
    for (const Screen* screen : {&Menu, &Section}) {
        // The player's scheme has a colour in every field, so no text is refused.
        static_cast<void>(ApplyColourScheme(player, ScreenPainters(*screen)));
        // Around the screen too: no colour of the system's own shows.
        SetBackground(screen->page, PaintedColour(colours.background));
    }
    // The section list as the player draws it: in the path box's colours.
    SetBackground(SectionList, PaintedColour(colours.pathBox));
    SetTextColour(SectionList, PaintedColour(colours.pathFont));
}

void MenuPreview::Open()
{
    design_ = w_.model;
    ApplyLanguageCaptions();
    PaintScheme();
    SectionList->clear();
    const player_screen::PlayerTexts texts{w_.language.LanguageText(kDefaultCaptionStem), w_.language.LanguageText(kExit),
                            w_.language.LanguageText(kBrowseCd), w_.language.LanguageText(kBack),
                            w_.language.LanguageText(kDefaultEntryStem)};
    for (const player_screen::ListedSection& listed :
         player_screen::SectionList(player_screen::MakeDiscDesign(design_, texts, w_.colours)))
        SectionList->addItem(w_.ToText(listed.caption), listed.item);
    for (int k = 1; k <= kMenuItems; ++k)
        Menu.buttons[k - 1]->setText(w_.ToText(design_.Item(k).caption));
    ShowMenu();
    ShowOrRaise(this);
}

void MenuPreview::ShowMenu()
{
    // Back from a section leaves the focus on its menu item.
    const int from = shownSection_;
    shownSection_ = 0;
    Section.page->hide();
    Menu.page->show();
    Menu.buttons[from == 0 ? 0 : from - 1]->setFocus();
    Menu.description->setText(w_.Text(kDescription));
}

void MenuPreview::ShowSection(int s)
{
    shownSection_ = s;
    SectionList->setCurrentIndex(SectionList->findData(s));
    const ::Section& section = design_.SectionOf(s);
    for (int k = 1; k <= kEntries; ++k)
        Section.buttons[k - 1]->setText(w_.ToText(section.Entry(k).name));
    Menu.page->hide();
    Section.page->show();
    Section.buttons[0]->setFocus();
    Section.description->setText(w_.Text(kDescription));
    Section.strip->setText(w_.Text(kPath));
}

void MenuPreview::SectionListClick(int row)
{
    if (row >= 0)
        ShowSection(SectionList->itemData(row).toInt());
}

void MenuPreview::MenuButtonClick(int k)
{
    if (design_.InUse(k))
        ShowSection(k);
}

void MenuPreview::MenuButtonMouseMove(int k)
{
    Menu.description->setText(w_.ToText(design_.Item(k).description));
}

void MenuPreview::MenuBackgroundMouseMove()
{
    Menu.description->setText(w_.Text(kDescription));
}

void MenuPreview::EntryClick(int k)
{
    const std::string& path = design_.SectionOf(shownSection_).Entry(k).path;
    const DiscFile found = FindOnDisc(ProjectFolderName(w_.baseDirectory), StoredNameBytes(path, w_.codePage));
    if (found.outcome != DiscLookup::Found) {
        const QString shownPath = w_.ToText(path);
        w_.toolkit.ShowMessage(this, shownPath.isEmpty() ? w_.Text(kNotOnDisc) : w_.Text(kNotOnDisc) + QLatin1Char('\n') + shownPath);
        return;
    }
    const QString file = FileNameText(found.file);
    if (!w_.toolkit.StartFile(file))
        w_.toolkit.ShowError(this, QStringLiteral("The system has no program that opens \"%1\"").arg(file));
}

void MenuPreview::EntryMouseMove(int k)
{
    const SectionEntry& entry = design_.SectionOf(shownSection_).Entry(k);
    Section.description->setText(w_.ToText(entry.description));
    Section.strip->setText(w_.ToText(entry.path));
}

void MenuPreview::BrowseClick()
{
    const std::string disc = ProjectFolderName(w_.baseDirectory);
    const QString folder = FileNameText(disc);
    if (platform::KindOf(disc) != platform::FileKind::Folder) {
        w_.toolkit.ShowError(this, QStringLiteral("The disc folder \"%1\" does not exist yet: the Colour editor's "
                                                  "Save creates it")
                                       .arg(folder));
        return;
    }
    if (!w_.toolkit.ShowFolder(folder))
        w_.toolkit.ShowError(this, QStringLiteral("The disc folder \"%1\" could not be shown").arg(folder));
}

void MenuPreview::ExitClick()
{
    close();
}

void MenuPreview::BackClick()
{
    ShowMenu();
}

std::vector<QToolButton*> MenuPreview::ScreenButtons(const Screen& screen)
{
    std::vector<QToolButton*> buttons(screen.buttons.begin(), screen.buttons.end());
    buttons.push_back(screen.browse);
    buttons.push_back(screen.exit);
    return buttons;
}

bool MenuPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            focusNextPrevChild(false);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            focusNextPrevChild(true);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QToolButton*>(watched)) {
                button->click();
                return true;
            }
            break;
        default:
            break;
        }
    }
    // The keyboard moving the focus onto a button shows what the pointer would.
    if (event->type() == QEvent::MouseMove || (event->type() == QEvent::FocusIn && ByKeyboard(event))) {
        for (int k = 1; k <= 10; ++k) {
            if (watched == Menu.buttons[k - 1])
                MenuButtonMouseMove(k);
            else if (watched == Section.buttons[k - 1])
                EntryMouseMove(k);
        }
        if (watched == Menu.background || watched == Menu.description || watched == Menu.strip)
            MenuBackgroundMouseMove();
    }
    return QWidget::eventFilter(watched, event);
}
