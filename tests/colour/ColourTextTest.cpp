#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "ColourText.h"

namespace {

struct NamedCase {
    const char* name;
    ColourValue value;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

constexpr ColourValue Rgb(ColourValue r, ColourValue g, ColourValue b) { return r | g << 8 | b << 16; }

// The whole table, written out independently of the code.
const NamedCase kTable[] = {
    {"clBlack", Rgb(0, 0, 0)},           {"clMaroon", Rgb(128, 0, 0)},      {"clGreen", Rgb(0, 128, 0)},
    {"clOlive", Rgb(128, 128, 0)},       {"clNavy", Rgb(0, 0, 128)},        {"clPurple", Rgb(128, 0, 128)},
    {"clTeal", Rgb(0, 128, 128)},        {"clGray", Rgb(128, 128, 128)},    {"clSilver", Rgb(192, 192, 192)},
    {"clRed", Rgb(255, 0, 0)},           {"clLime", Rgb(0, 255, 0)},        {"clYellow", Rgb(255, 255, 0)},
    {"clBlue", Rgb(0, 0, 255)},          {"clFuchsia", Rgb(255, 0, 255)},   {"clAqua", Rgb(0, 255, 255)},
    {"clWhite", Rgb(255, 255, 255)},     {"clMoneyGreen", Rgb(192, 220, 192)},
    {"clSkyBlue", Rgb(166, 202, 240)},   {"clCream", Rgb(255, 251, 240)},   {"clMedGray", Rgb(160, 160, 164)},
    {"clScrollBar", 0x80000000},         {"clBackground", 0x80000001},      {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},   {"clMenu", 0x80000004},            {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},       {"clMenuText", 0x80000007},        {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},       {"clActiveBorder", 0x8000000A},    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},      {"clHighlight", 0x8000000D},       {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},           {"clBtnShadow", 0x80000010},       {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},           {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},      {"cl3DDkShadow", 0x80000015},      {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},          {"clInfoBk", 0x80000018},          {"clHotLight", 0x8000001A},
    {"clGradientActiveCaption", 0x8000001B}, {"clGradientInactiveCaption", 0x8000001C},
    {"clMenuHighlight", 0x8000001D},     {"clMenuBar", 0x8000001E},         {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

class ColourNameTable : public ::testing::TestWithParam<NamedCase> {};

TEST_P(ColourNameTable, NameAndValueConvertBothWaysInAnyCase)
{
    const auto [name, value] = GetParam();
    EXPECT_EQ(ColourToText(value), name);
    EXPECT_EQ(TextToColour(name), value);
    std::string upper = name, lower = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(TextToColour(upper), value);
    EXPECT_EQ(TextToColour(lower), value);
}

INSTANTIATE_TEST_SUITE_P(AllNames, ColourNameTable, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourNameTable, HasFiftyTwoDistinctValues)
{
    std::set<ColourValue> values;
    for (const NamedCase& c : kTable)
        values.insert(c.value);
    EXPECT_EQ(std::size(kTable), 52u);
    EXPECT_EQ(values.size(), 52u);
}

TEST(ColourToText, ValuesWithoutANameAreEightUpperCaseHexDigits)
{
    EXPECT_EQ(ColourToText(Rgb(1, 2, 3)), "$00030201");
    EXPECT_EQ(ColourToText(0x80000019), "$80000019");  // index 25 has no name
    EXPECT_EQ(ColourToText(0x00ABCDEF), "$00ABCDEF");
    EXPECT_EQ(ColourToText(0xFFFFFFFF), "$FFFFFFFF");
}

struct TextCase {
    const char* text;
    std::optional<ColourValue> value;  // nullopt: not a colour
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToColourCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToColourCases, GivesTheValueOrNone)
{
    EXPECT_EQ(TextToColour(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TextToColourCases,
    ::testing::Values(TextCase{"255", 0xFF}, TextCase{"$00FF0000", 0xFF0000}, TextCase{"$80000019", 0x80000019},
                      TextCase{"$ff", 0xFF}, TextCase{"xFF", 0xFF}, TextCase{"XfF", 0xFF}, TextCase{"0x10", 0x10},
                      TextCase{"0X10", 0x10}, TextCase{"   42", 42}, TextCase{"+7", 7}, TextCase{"-1", 0xFFFFFFFF},
                      TextCase{"-$10", 0xFFFFFFF0}, TextCase{"  -0x1", 0xFFFFFFFF}, TextCase{"0", 0},
                      TextCase{"0010", 10}, TextCase{"$000000000000FF", 0xFF}, TextCase{"4294967295", 0xFFFFFFFF},
                      TextCase{"-2147483648", 0x80000000}, TextCase{"$FFFFFFFF", 0xFFFFFFFF}));

// A number outside 32 bits is an error, never a wrap to another colour.
INSTANTIATE_TEST_SUITE_P(
    NotColours, TextToColourCases,
    ::testing::Values(TextCase{"", std::nullopt}, TextCase{"   ", std::nullopt}, TextCase{" clRed", std::nullopt},
                      TextCase{"clRed ", std::nullopt}, TextCase{"clRedd", std::nullopt},
                      TextCase{"255 ", std::nullopt}, TextCase{"\t255", std::nullopt}, TextCase{"12a", std::nullopt},
                      TextCase{"$", std::nullopt}, TextCase{"0x", std::nullopt}, TextCase{"-", std::nullopt},
                      TextCase{"+-1", std::nullopt}, TextCase{"$-1", std::nullopt}, TextCase{"$FG", std::nullopt},
                      TextCase{"1.5", std::nullopt}, TextCase{"4294967296", std::nullopt},
                      TextCase{"$100000000", std::nullopt}, TextCase{"-2147483649", std::nullopt},
                      TextCase{"99999999999999999999999", std::nullopt}));

TEST(TextToColour, ErrorTextQuotesTheTextAsStored)
{
    EXPECT_EQ(NotAnIntegerMessage(" clRed"), "' clRed' is not a valid integer value");
}

}  // namespace
