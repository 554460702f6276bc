#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "PaintedColour.h"

namespace {

struct Paints {
    const char* label;
    std::uint32_t value;
    QColor colour;
};

void PrintTo(const Paints& c, std::ostream* os) { *os << c.label; }

class PaintedColourCases : public ::testing::TestWithParam<Paints> {};

TEST_P(PaintedColourCases, ValuePaintsAsDocumented)
{
    EXPECT_EQ(PaintedColour(GetParam().value), GetParam().colour);
}


QColor Role(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return QGuiApplication::palette().color(group, role);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PaintedColourCases,
    ::testing::Values(Paints{"RedGreenBlue", 0x00030201, QColor(1, 2, 3)},
                      Paints{"Navy", 0x00800000, QColor(0, 0, 128)},
                      Paints{"HighByteOfAPaletteColourIgnored", 0x02FF8000, QColor(0, 128, 255)},
                      Paints{"NoneIsTransparent", 0x1FFFFFFF, QColor(Qt::transparent)},
                      Paints{"DesktopHasNoRoleSoClassic", 0x80000001, QColor(58, 110, 165)},
                      Paints{"IndexWithoutAColourIsBlack", 0x80000019, QColor(Qt::black)},
                      Paints{"IndexBeyondTheTableIsBlack", 0x800000FF, QColor(Qt::black)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PaintedColour, SystemColoursFollowThePalette)
{
    EXPECT_EQ(PaintedColour(0x8000000F), Role(QPalette::Button));
    EXPECT_EQ(PaintedColour(0x80000008), Role(QPalette::WindowText));
    EXPECT_EQ(PaintedColour(0x80000005), Role(QPalette::Base));
    EXPECT_EQ(PaintedColour(0x8000000D), Role(QPalette::Highlight));
    EXPECT_EQ(PaintedColour(0x80000011), Role(QPalette::WindowText, QPalette::Disabled));
    EXPECT_EQ(PaintedColour(0x80000018), Role(QPalette::ToolTipBase));
    EXPECT_EQ(PaintedColour(0x8000010F), Role(QPalette::Button));  // only the low byte is the index
}

TEST(PaintedColour, DialogColourBecomesRedGreenBlueValue)
{
    EXPECT_EQ(ColourValueOf(QColor(1, 2, 3)), 0x00030201u);
    EXPECT_EQ(ColourValueOf(QColor::fromHsv(0, 255, 255)), 0x000000FFu);
    EXPECT_EQ(ColourValueOf(QColor(255, 255, 255, 10)), 0x00FFFFFFu);  // alpha is no part of a value
}

}  // namespace
