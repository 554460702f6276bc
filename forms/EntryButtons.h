// The ten entry buttons of the player's screen, laid out as the player shows
// them; the Section editor and the Colour editor's sample share the layout.
#pragma once

#include <QToolButton>
#include <QWidget>
#include <array>

// Two columns of five flat buttons, the first one's top-left corner at `first`.
std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, QPoint first);
