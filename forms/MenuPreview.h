// The menu preview: the design played as the player shows it, its main menu
// and the section behind each item in use, in the scheme's colours, so that
// the user can try the menu before anything is burned. It reads the records
// when it opens and changes nothing in them or on disk.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "Controls.h"
#include "ProjectModel.h"
#include "ScreenControls.h"
#include "Workspace.h"

class QComboBox;
class QLabel;
class QToolButton;

class MenuPreview : public QWidget {
public:
    explicit MenuPreview(Workspace& workspace);

    // Where the window and its two screens sit, and the parts of each screen
    // on it, by name; the window is built from them.
    static Places PlaceTable();
    static Places MainScreenPlaceTable();
    static Places SectionScreenPlaceTable();

    // One of the player's two screens on a page of its own; both are laid out
    // alike. The buttons are the menu items or the entries; the strip is the
    // main menu's title strip or a section's path box, the exit button Exit
    // or Back.
    struct Screen : PlayerScreenParts {
        QWidget* page;
    };
    Screen Menu;
    Screen Section;
    QComboBox* SectionList;  // on the section screen: the menu items in use, to switch sections

    // The section shown, 0 while the main menu is.
    int ShownSection() const { return shownSection_; }

    // Reads the design from memory, shows the main menu and brings the window to the front.
    void Open();

    // Handlers.
    void MenuButtonClick(int k);
    void SectionListClick(int row);
    void MenuButtonMouseMove(int k);
    void MenuBackgroundMouseMove();
    void EntryClick(int k);
    void EntryMouseMove(int k);
    void BrowseClick();
    void ExitClick();
    void BackClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Screen MakeScreen(const char* name, Places places, const PlayerScreenNames& names);
    // The screen's buttons in the keyboard's order: the ten, Browse CD, then Exit or Back.
    static std::vector<QToolButton*> ScreenButtons(const Screen& screen);
    void ApplyLanguageCaptions();
    void PaintScheme();
    void ShowMenu();
    void ShowSection(int s);

    Workspace& w_;
    ProjectModel design_;  // as memory held it when the preview opened
    int shownSection_ = 0;
};
