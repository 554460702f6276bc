// The Colour editor (TForm2): the six colours of the player's screens, chosen
// while watching them on a sample of the player's screen.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <string>

#include "ApplyColourScheme.h"
#include "Controls.h"
#include "Workspace.h"

class QLabel;
class QPushButton;
class QToolButton;

class TForm2 : public QWidget {
public:
    explicit TForm2(Workspace& workspace);

    // Where the window and its controls sit, by name; the window is built from it.
    static Places PlaceTable();

    // The controls; each carries its member's name as its object name.
    QPushButton* New;
    QPushButton* Load;
    QPushButton* Save;
    QPushButton* Fon;
    QPushButton* POpys;
    QPushButton* PPut;
    QPushButton* FonF;
    QPushButton* PPopF;
    QPushButton* PPutF;
    Shape* Shape1;
    Shape* Shape3;
    std::array<QToolButton*, 10> SB;  // SB[k - 1] is SBk
    QLabel* ST1;
    QLabel* ST2;
    QToolButton* Browse;
    QToolButton* Exit;
    QColor CD1 = Qt::black;  // the colour dialog's one colour, kept for the whole run

    // Handlers.
    void FormShow();
    void FonClick();
    void POpysClick();
    void PPutClick();
    void FonFClick();
    void PPopFClick();
    void PPutFClick();
    void NewClick();
    void LoadClick();
    void SaveClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // Runs CD1; an accepted colour paints its part of the sample and sets the field.
    void PickColour(std::string& field, const PaintColour& paint);
    // Paints the sample from the scheme; a text that is no colour goes to the error box.
    void ApplyScheme(const ColourScheme& scheme);

    Workspace& w_;
    ColourPainters painters_;  // the six painting operations of the sample
};
