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
    QPushButton* New;
    QPushButton* Load;
    QPushButton* Save;
    QPushButton* Back;
    QLabel* Label1;
    QComboBox* ComboBox1;
    Shape* Shape1;
    Shape* Shape3;
    std::array<QToolButton*, 10> SB;  // SB[k - 1] is SBk
    QLabel* ST1;
    QLabel* ST2;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;
    Shape* Shape2;
    QLabel* Label2;
    QLineEdit* ENazv;
    QLabel* Label3;
    QLineEdit* EOpys;
    QLabel* Label4;
    QLineEdit* EPath;
    QPushButton* Browse;
    FileDialogRequest OD1;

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
