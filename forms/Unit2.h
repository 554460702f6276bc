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
    QPushButton* New;  // "Default": the default colours
    QPushButton* Load;  // Load: Colour.auf
    QPushButton* Save;  // Save: Colour.auf
    QPushButton* Fon;  // "background": picks the colour of the sample's background
    QPushButton* POpys;  // "description": picks the colour of the description box
    QPushButton* PPut;  // "path": picks the colour of the path box
    QPushButton* FonF;  // background's font: picks the colour of the buttons' text
    QPushButton* PPopF;  // description's font: picks the colour of the description box's text
    QPushButton* PPutF;  // path's font: picks the colour of the path box's text
    Shape* Shape1;  // the sample's background
    Shape* Shape3;  // frames the sample buttons
    std::array<QToolButton*, 10> SB;  // the ten sample buttons SB1 … SB10; SB[k - 1] is SBk
    QLabel* ST1;  // the sample's description box
    QLabel* ST2;  // the sample's path box
    QToolButton* Browse;  // the player's Browse CD button; does nothing here
    QToolButton* Exit;  // the player's Exit button; does nothing here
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
