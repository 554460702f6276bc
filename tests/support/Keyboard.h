// Driving a window from the keyboard as a user does.
#pragma once

#include <cstddef>
#include <vector>

class QWidget;

// Shows the window as the active one, its focus where it first goes.
void ShowActive(QWidget& window);

// The control with the focus, then the one that has it after each of presses
// presses of the Tab key.
std::vector<QWidget*> TabRound(std::size_t presses);
