// The player's screen in a window: its rows for the window's table, at an
// offset and under the names the window gives its parts, and its controls
// built at those rows. The Section editor, the Colour editor's sample and the
// menu preview show it.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "Controls.h"
#include "Places.h"
#include "PlayerScreen.h"
#include "ScreenModel.h"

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

// The rows of the player's main screen, which is the Menu editor's upper
// part, with the player's window's top-left corner at `window`: its parts in
// the order of the names (the background is the outer frame), then SB1 … SB10.
constexpr std::array<Place, 16> MainScreenPlaces(QPoint window, const PlayerScreenNames& names)
{
    namespace at = player_screen::main_screen;
    std::array<Place, 16> places = {{
        {names.background, OnWindow(at::kScreen, window)},
        {names.frame, OnWindow(at::kFrame, window)},
        {names.description, OnWindow(at::kDescription, window)},
        {names.strip, OnWindow(at::kTitleStrip, window)},
        {names.browse, OnWindow(at::kBrowse, window)},
        {names.exit, OnWindow(at::kExit, window)},
    }};
    for (int k = 0; k < 10; ++k)
        places[6 + k] = {kSBNames[k], OnWindow(at::Button(k + 1), window)};
    return places;
}

struct PlayerScreenParts {
    Shape* background;
    Shape* frame;
    std::array<QToolButton*, 10> buttons;  // buttons[k - 1] is SBk
    QLabel* description;
    QLabel* strip;
    QToolButton* browse;
    QToolButton* exit;
};

// The controls at their rows of the window's table, in the order the player
// draws them, in its fonts; texts, colours and pictures are the window's.
PlayerScreenParts MakePlayerScreen(QWidget* parent, Places places, const PlayerScreenNames& names);
