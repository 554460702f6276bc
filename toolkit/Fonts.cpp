#include "Fonts.h"

#include <QStringList>

namespace {

QFont Nearest(const QStringList& families, int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont MsSansSerif(int pixelHeight, bool bold)
{
    return Nearest({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans", "Sans Serif"},
                   pixelHeight, bold);
}

QFont Tahoma(int pixelHeight, bool bold)
{
    return Nearest({"Tahoma", "DejaVu Sans", "Liberation Sans", "Sans Serif"}, pixelHeight, bold);
}

QFont Arial(int pixelHeight, bool bold)
{
    return Nearest({"Arial", "Liberation Sans", "DejaVu Sans", "Sans Serif"}, pixelHeight, bold);
}
