#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "ColourText.h"
#include "ReferenceColourNames.h"

// Beside the type, where the test's printing finds it.
void PrintTo(const ReferenceColourName& c, std::ostream* os) { *os << c.name; }

namespace {

constexpr ColourValue Rgb(ColourValue r, ColourValue g, ColourValue b) { return ReferenceRgb(r, g, b); }

class ColourNameTable : public ::testing::TestWithParam<ReferenceColourName> {};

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

INSTANTIATE_TEST_SUITE_P(AllNames, ColourNameTable, ::testing::ValuesIn(kReferenceColourNames),
                         [](const auto& info) { return std::string(info.param.name); });

// A name the table does not have would be stored for a colour the player reads
// as another: every value around the reference ones is looked at.
TEST(ColourNameTable, NamesNoValueBeyondTheReferenceOnes)
{
    std::map<ColourValue, std::string> reference;
    for (const auto& [name, value] : kReferenceColourNames)
        reference[value] = name;
    std::vector<ColourValue> values;
    for (ColourValue index = 0; index < 256; ++index)
        values.push_back(0x80000000 + index);
    for (ColourValue near = 0; near < 256; ++near) {
        values.push_back(0x1FFFFF80 + near);
        values.push_back(0xFFFFFF80 + near);
    }
    const ColourValue parts[] = {0, 1, 127, 128, 129, 159, 160, 163, 164, 165, 166, 167, 191, 192, 193,
                                 201, 202, 203, 219, 220, 221, 239, 240, 241, 250, 251, 252, 254, 255};
    for (ColourValue r : parts)
        for (ColourValue g : parts)
            for (ColourValue b : parts)
                values.push_back(Rgb(r, g, b));
    for (ColourValue value : values) {
        const auto name = ColourName(value);
        const auto known = reference.find(value);
        if (known == reference.end())
            EXPECT_FALSE(name) << std::hex << value << " named " << *name;
        else
            EXPECT_EQ(name, known->second) << std::hex << value;
    }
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
