// The Menu editor (TForm1): the main window, where the ten main-menu buttons
// are named and described, laid out like the player's main menu.
#pragma once

#include <QWidget>
#include <array>

#include "Controls.h"
#include "Toolkit.h"
#include "Workspace.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TForm1 : public QWidget {
public:
    TForm1(Workspace& workspace);

    // Where the window and its controls sit, by name; the window is built from it.
    static Places PlaceTable();

    // The controls; each carries its member's name as its object name.
    QPushButton* New;  // New: the start-up sequence again, every menu item reset
    QPushButton* Load;  // Load: the menu half of Autorun.auf
    QPushButton* Save;  // Save: Autorun.auf and the project's Settings.auf
    QPushButton* Colour;  // opens the Colour editor
    QPushButton* Redaktor;  // "editor": opens the Section editor, offering to save first
    QPushButton* BitBtn1;  // the language switch
    QPushButton* BitBtn4;  // opens the About window
    QPushButton* TryMenu;  // opens the menu preview, as F5 does
    QPushButton* MakeDisc;  // opens the disc window
    Shape* Shape1;  // frames the preview of the player's main menu
    Shape* Shape3;  // frames the ten menu buttons
    std::array<QToolButton*, 10> SB;  // the ten menu buttons SB1 … SB10; SB[k - 1] is SBk
    QLabel* ST1;  // the description box: the description of the button under the pointer
    QLabel* StaticText2;  // the title strip, "Varnadel 1.6"
    QToolButton* SpeedButton2;  // the player's Browse CD button; does nothing here
    QToolButton* Back;  // the player's Exit button; does nothing here
    Shape* Shape2;  // frames the two fields
    QLabel* Label1;  // "Name:"
    QLineEdit* Edit1;  // the caption field of the chosen menu item
    QLabel* Label2;  // "Description:"
    QLineEdit* Edit2;  // the description field of the chosen menu item
    QPushButton* Button1;  // never seen: takes Enter in the fields, which opens the Colour editor
    FileDialogRequest OD1;  // the language file dialog

    // The captions that the start-up sequence and a language switch put on the
    // window, from the language table.
    void ApplyLanguageCaptions();

    // Handlers; SBClick(k) and SBMouseMove(k) are SB1Click … SB10Click and
    // SB1MouseMove … SB10MouseMove.
    void FormCreate();
    void SBClick(int k);
    void Edit1Change();
    void Edit2Change();
    void SBMouseMove(int k);
    void FormMouseMove();
    void Shape1MouseMove();
    void ST1MouseMove();
    void StaticText2MouseMove();
    void NewClick();
    void LoadClick();
    void SaveClick();
    void ColourClick();
    void Button1Click();
    void RedaktorClick();
    void BitBtn4Click();
    void BitBtn1Click();
    void TryMenuClick();
    void MakeDiscClick();

    // The Save command; a file that could not be written is reported.
    void SaveProject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void ShowMenuCaptions();
    void ShowDescription(const QString& text);

    Workspace& w_;
};
