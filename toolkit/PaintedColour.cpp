#include "PaintedColour.h"

#include <QGuiApplication>
#include <QPalette>
#include <iterator>

namespace {

struct SystemColour {
    QPalette::ColorRole role;  // NoRole: Qt has nothing like it
    QRgb classic;              // the Windows colour of the classic scheme
    QPalette::ColorGroup group = QPalette::Active;
};

// By Windows system colour index, 0 to 30.
const SystemColour kSystemColours[] = {
    {QPalette::NoRole, qRgb(212, 208, 200)},           // scroll bar
    {QPalette::NoRole, qRgb(58, 110, 165)},            // desktop
    {QPalette::NoRole, qRgb(10, 36, 106)},             // active caption
    {QPalette::NoRole, qRgb(128, 128, 128)},           // inactive caption
    {QPalette::Window, qRgb(212, 208, 200)},           // menu
    {QPalette::Base, qRgb(255, 255, 255)},             // window
    {QPalette::NoRole, qRgb(0, 0, 0)},                 // window frame
    {QPalette::WindowText, qRgb(0, 0, 0)},             // menu text
    {QPalette::WindowText, qRgb(0, 0, 0)},             // window text
    {QPalette::NoRole, qRgb(255, 255, 255)},           // caption text
    {QPalette::NoRole, qRgb(212, 208, 200)},           // active border
    {QPalette::NoRole, qRgb(212, 208, 200)},           // inactive border
    {QPalette::NoRole, qRgb(128, 128, 128)},           // application work space
    {QPalette::Highlight, qRgb(10, 36, 106)},          // highlight
    {QPalette::HighlightedText, qRgb(255, 255, 255)},  // highlight text
    {QPalette::Button, qRgb(212, 208, 200)},           // button face
    {QPalette::Dark, qRgb(128, 128, 128)},             // button shadow
    {QPalette::WindowText, qRgb(128, 128, 128), QPalette::Disabled},  // grey text
    {QPalette::ButtonText, qRgb(0, 0, 0)},             // button text
    {QPalette::NoRole, qRgb(212, 208, 200)},           // inactive caption text
    {QPalette::Light, qRgb(255, 255, 255)},            // button highlight
    {QPalette::Shadow, qRgb(64, 64, 64)},              // 3D dark shadow
    {QPalette::Midlight, qRgb(212, 208, 200)},         // 3D light
    {QPalette::ToolTipText, qRgb(0, 0, 0)},            // tooltip text
    {QPalette::ToolTipBase, qRgb(255, 255, 225)},      // tooltip background
    {QPalette::NoRole, qRgb(0, 0, 0)},                 // index 25: none
    {QPalette::Link, qRgb(0, 0, 128)},                 // hot-tracked item
    {QPalette::NoRole, qRgb(166, 202, 240)},           // active caption gradient
    {QPalette::NoRole, qRgb(192, 192, 192)},           // inactive caption gradient
    {QPalette::Highlight, qRgb(10, 36, 106)},          // menu highlight
    {QPalette::Window, qRgb(212, 208, 200)},           // menu bar
};

QColor System(ColourValue index)
{
    if (index >= std::size(kSystemColours))
        return QColor(Qt::black);
    const SystemColour& colour = kSystemColours[index];
    if (colour.role == QPalette::NoRole)
        return QColor(colour.classic);
    return QGuiApplication::palette().color(colour.group, colour.role);
}

}  // namespace

QColor PaintedColour(ColourValue value)
{
    if (value & kSystemColour)
        return System(value & 0xFF);
    if (value == kNoColour)
        return QColor(Qt::transparent);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}

ColourValue ColourValueOf(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<ColourValue>(rgb.red()) | static_cast<ColourValue>(rgb.green()) << 8
           | static_cast<ColourValue>(rgb.blue()) << 16;
}
