// The player's one window: the main screen or a section screen of the disc's
// design, painted with GDI from the screen model.
#pragma once

#include <windows.h>

#include <string>

// Creates the window, centred and shown; false when Windows refuses it.
bool OpenPlayerWindow(HINSTANCE instance, const std::string& root, int show);
