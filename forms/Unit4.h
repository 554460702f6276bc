// The About window (TForm4): the program's name, date and maker, the same in every language.
#pragma once

#include <QWidget>

#include "Places.h"
#include "Workspace.h"

class QLabel;
class QPushButton;
class Shape;

class TForm4 : public QWidget {
public:
    explicit TForm4(Workspace& workspace);

    // Where the window and its controls sit, by name; the window is built from it.
    static Places PlaceTable();

    // The controls, from back to front; each carries its member's name as its object name.
    Shape* Shape1;  // the cross-hatched background
    QLabel* Label2;  // the black band across the top
    QLabel* Label1;  // "Varnadel 1.6"
    QLabel* Label4;  // the date
    QLabel* Label6;  // the maker's name
    QPushButton* BitBtn1;  // opens the maker's web site
    QPushButton* BitBtn2;  // writes to the maker's mail address

    void BitBtn1Click();
    void BitBtn2Click();

private:
    void CreateControls();

    Workspace& w_;
};
