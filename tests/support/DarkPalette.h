// A dark desktop's colours, as a dark colour scheme gives every Qt program.
#pragma once

#include <QPalette>

inline QPalette DarkPalette()
{
    QPalette dark(QColor(53, 53, 53));  // light text and every shade follow from the button face
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}
