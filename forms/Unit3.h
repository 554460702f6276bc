// The Section editor (TForm3): the ten entries of each section, laid out like
// the player's section screen. It replaces the Menu editor on screen.
#pragma once

#include <QWidget>
#include <array>

#include "Controls.h"
#include "Toolkit.h"
#include "Workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TForm3 : public QWidget {
public:
    explicit TForm3(Workspace& workspace);

    // Where the window and its controls sit, by name; the window is built from it.
    static Places PlaceTable();

    // The controls; each carries its member's name as its object name.
    QPushButton* New;  // New: all ten sections reset in memory
    QPushButton* Load;  // Load: the section half of Autorun.auf
    QPushButton* Save;  // Save: Autorun.auf
    QPushButton* Back;  // back to the Menu editor, offering to save first
    QLabel* Label1;  // "Section:"
    QComboBox* ComboBox1;  // the section list: the menu items in use
    Shape* Shape1;  // frames the preview of the player's section screen
    Shape* Shape3;  // frames the ten entry buttons
    std::array<QToolButton*, 10> SB;  // the ten entry buttons SB1 … SB10; SB[k - 1] is SBk
    QLabel* ST1;  // the description box: the description of the entry under the pointer
    QLabel* ST2;  // the path box: the path of the entry under the pointer
    QToolButton* SpeedButton2;  // the player's Browse CD button; does nothing here
    QToolButton* SpeedButton1;  // the player's Back button; does nothing here
    Shape* Shape2;  // frames the three fields
    QLabel* Label2;  // "Name:"
    QLineEdit* ENazv;  // "name": the name field of the chosen entry
    QLabel* Label3;  // "Description:"
    QLineEdit* EOpys;  // "description": the description field of the chosen entry
    QLabel* Label4;  // "Path:"
    QLineEdit* EPath;  // the path field of the chosen entry, set by Browse alone
    QPushButton* Browse;  // chooses the entry's programme on the disc
    FileDialogRequest OD1;  // the programme file dialog

    // Handlers; SBClick(k) and SBMouseMove(k) are SB1Click … SB10Click and
    // SB1MouseMove … SB10MouseMove.
    void FormCreate();
    void FormShow();
    void ComboBox1Click();
    void SBClick(int k);
    void SBMouseMove(int k);
    void ENazvChange();
    void EOpysChange();
    void EPathChange();
    void BrowseClick();
    void OD1Close();
    void BackClick();
    void FormClose();
    void NewClick();
    void LoadClick();
    void SaveClick();
    // Shows the window with entry of section picked, as a user picks them; the disc window's findings lead here.
    void ShowEntry(int section, int entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ApplyLanguageCaptions();
    void FillSectionList();
    void ShowDefaultEntryNames();
    void ShowEntryNames();
    void EmptyFields();
    bool EntryChosen() const;
    SectionEntry& ChosenEntry();
    // The Save command; a file that could not be written is reported.
    void SaveSections();

    Workspace& w_;
    QString lastBrowseFolder_;  // the folder of the file Browse chose last
};
