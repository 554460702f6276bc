// Finding a window's control by its name, as the window gives it where it is made.
#pragma once

#include <QWidget>
#include <stdexcept>
#include <string>

// The window's control of that name; a test that asks for one the window
// lacks fails there.
template <typename Control = QWidget>
Control& Named(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!control)
        throw std::runtime_error("the window has no control named " + std::string(name));
    return *control;
}
