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
    QPushButton* New;
    QPushButton* Load;
    QPushButton* Save;
    QPushButton* Colour;
    QPushButton* Redaktor;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    QPushButton* TryMenu;  // opens the menu preview, as F5 does
    QPushButton* MakeDisc;  // opens the disc window
    Shape* Shape1;
    Shape* Shape3;
    std::array<QToolButton*, 10> SB;  // SB[k - 1] is SBk
    QLabel* ST1;
    QLabel* StaticText2;
    QToolButton* SpeedButton2;
    QToolButton* Back;
    Shape* Shape2;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* Button1;
    FileDialogRequest OD1;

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
