#include "Fonts.h"

#include <QStringList>

namespace {

QFont Designed(const QStringList& families, int pixelHeight, bool bold)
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
    return Designed({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans", "Sans Serif"},
                    pixelHeight, bold);
}

QFont Tahoma(int pixelHeight, bool bold)
{
    return Designed({"Tahoma", "DejaVu Sans", "Liberation Sans", "Sans Serif"}, pixelHeight, bold);
}

QFont Arial(int pixelHeight, bool bold)
{
    return Designed({"Arial", "Liberation Sans", "DejaVu Sans", "Sans Serif"}, pixelHeight, bold);
}
