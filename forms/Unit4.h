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
    Shape* Shape1;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label6;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void BitBtn1Click();
    void BitBtn2Click();

private:
    void CreateControls();

    Workspace& w_;
};
