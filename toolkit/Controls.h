// The control kinds of the windows, built from Qt widgets: flat
// buttons, picture buttons, static texts with a border, shapes, and window set-up.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include "Places.h"

// A rectangle drawn as an outline or filled, as a window's frames and sample
// screens are; assistive technology does not see it.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, const Place& place);

    void SetFilled(bool filled);
    void SetFill(const QColor& colour, Qt::BrushStyle style = Qt::SolidPattern);
    void SetBorder(const QColor& colour, int width);
    QColor Fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_ = false;
    QColor fill_ = Qt::white;
    Qt::BrushStyle style_ = Qt::SolidPattern;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

// Gives a control its name and puts it at its place.
void PutAt(QWidget* control, const Place& place);

// A button with no border until the pointer is over it, that never takes the focus.
QToolButton* MakeFlatButton(QWidget* parent, const Place& place);

// The caption of a button that stands for one of the player's and does nothing
// here: its "&" letter shows underlined but is no shortcut, so it never takes
// Alt+letter from a working button of the window; assistive technology reads
// it as a static text.
void SetInertCaption(QAbstractButton* button, const QString& caption);

// Whether the desktop's colour scheme has dark buttons, on which the windows'
// black or blue text would not be read.
bool DarkDesktop();

// Black text, as a caption on the button face has it; on a dark desktop, its button text.
QColor ReadableBlackText();

// A push button that Enter activates while it has the focus, optionally with
// a picture from the icon theme (with the style's standard picture where the
// theme has none). One that is no tab stop still takes the focus when clicked.
QPushButton* MakeButton(QWidget* parent, const Place& place, bool tabStop);
void SetPicture(QAbstractButton* button, const char* themeName, QStyle::StandardPixmap fallback);

// A push button lower than its font and a button's frame: its caption gets the
// whole inside of the frame, where the Windows style would keep margins and cut
// the caption's descenders and underlined letter. Its place stays as it is.
void LeaveCaptionTheButtonsHeight(QPushButton* button);

// A label with a single black border that wraps its text inside a fixed box.
QLabel* MakeStaticText(QWidget* parent, const Place& place);

// A plain label at the top-left corner of its place, sized to its text.
QLabel* MakeLabel(QWidget* parent, const Place& place, bool bold);

// A choose-only drop-down list drawn flat in its own colours, closed and dropped
// down, whatever the desktop's palette and style.
class QComboBox;
QComboBox* MakeDropDownList(QWidget* parent, const Place& place, const QColor& background, const QColor& text);

void SetBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

// A window named and sized by its row, with a title bar that has only the
// close button, in the system's button-face colour; to assistive technology
// a frame, or a dialog when it stays on top.
void MakeToolWindow(QWidget* window, const Place& place, bool stayOnTop);
void CentreOnScreen(QWidget* window);
// Escape closes the window, as it does a dialog.
void CloseOnEscape(QWidget* window);

// The caption exactly as composed: Qt would take "[*]" as the modified marker.
void SetCaption(QWidget* window, const QString& caption);

// Shows a window without making it modal; one already visible only comes to the front.
void ShowOrRaise(QWidget* window);

// A single-line edit with no border.
class QLineEdit;
QLineEdit* MakeEdit(QWidget* parent, const Place& place);
