// What assistive technology learns of controls whose Qt class says the wrong
// thing: windows built on a plain widget, buttons that stand for the player's
// and do nothing here, and shapes that only draw a frame. Each is marked
// before its first text, since Qt makes a control's accessible view on its
// first change.
#pragma once

#include <QAccessible>

class QWidget;

// A window (Window: a frame; Dialog) or a part of one (Pane) of that role,
// named by its accessible name or, for a window, its title.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// A button that presses nothing: a static text of its caption.
void ShowAsStaticText(QWidget* button);

// A control that only draws, out of assistive technology's view.
void HideFromAssistiveTechnology(QWidget* widget);
