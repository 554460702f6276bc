// The player's screen in a window: its rows for the window's table, at an
// offset and under the names the window gives its parts, and the ten buttons
// built at their rows. The Section editor, the Colour editor's sample and the
// menu preview show it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "Places.h"
#include "PlayerScreen.h"

// The names of the parts but the ten buttons, which are SB1 … SB10.
struct PlayerScreenNames {
    const char* background;
    const char* frame;
    const char* description;
    const char* strip;
    const char* browse;
    const char* exit;
};

constexpr QRect OnWindow(ScreenRect part, QPoint screen)
{
    return {screen.x() + part.x, screen.y() + part.y, part.width, part.height};
}

// The rows of the screen whose top-left corner lies at `screen`: its parts in
// the order of the names, then SB1 … SB10.
constexpr std::array<Place, 16> PlayerScreenPlaces(QPoint screen, const PlayerScreenNames& names)
{
    namespace parts = player_screen;
    std::array<Place, 16> places = {{
        {names.background, OnWindow(parts::kBackground, screen)},
        {names.frame, OnWindow(parts::kFrame, screen)},
        {names.description, OnWindow(parts::kDescription, screen)},
        {names.strip, OnWindow(parts::kStrip, screen)},
        {names.browse, OnWindow(parts::kBrowse, screen)},
        {names.exit, OnWindow(parts::kExit, screen)},
    }};
    const auto buttons = parts::Buttons();
    for (int k = 0; k < 10; ++k)
        places[6 + k] = {kSBNames[k], OnWindow(buttons[k], screen)};
    return places;
}

// The ten flat buttons at their rows of the window's table.
std::array<QToolButton*, 10> MakeEntryButtons(QWidget* parent, Places places);
