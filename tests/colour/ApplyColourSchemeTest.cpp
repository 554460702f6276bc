#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ApplyColourScheme.h"

namespace {

using Painted = std::pair<std::string, ColourValue>;

// Painters that record which part was painted with which value, in order.
class Recorder {
public:
    ColourPainters Painters()
    {
        auto record = [this](const char* part) { return [this, part](ColourValue v) { painted.emplace_back(part, v); }; };
        return {record("background"), record("descriptionBox"), record("pathBox"),
                record("buttonFont"), record("descriptionFont"), record("pathFont")};
    }

    std::vector<Painted> painted;
};

TEST(ApplyColourScheme, PaintsEveryFieldButtonFontFirst)
{
    Recorder recorder;
    EXPECT_FALSE(ApplyColourScheme({"clRed", "255", "$00030201", "clnavy", "x10", "  -1"}, recorder.Painters()));
    EXPECT_EQ(recorder.painted, (std::vector<Painted>{{"buttonFont", 0x800000}, {"background", 0xFF},
                                                      {"descriptionBox", 0xFF}, {"pathBox", 0x030201},
                                                      {"descriptionFont", 0x10}, {"pathFont", 0xFFFFFFFF}}));
}

TEST(ApplyColourScheme, BlankFieldsKeepTheirColour)
{
    Recorder recorder;
    EXPECT_FALSE(ApplyColourScheme({"", " \t\r", "clNavy", "", "", "\x01"}, recorder.Painters()));
    EXPECT_EQ(recorder.painted, (std::vector<Painted>{{"pathBox", 0x800000}}));
}

TEST(ApplyColourScheme, StopsAtTheFirstBadTextWithItsErrorText)
{
    Recorder recorder;
    const auto error = ApplyColourScheme({" clRed", "clBlue", "junk", "clLime", "clAqua", "clAqua"},
                                         recorder.Painters());
    EXPECT_EQ(error, "' clRed' is not a valid integer value");
    EXPECT_EQ(recorder.painted, (std::vector<Painted>{{"buttonFont", 0x00FF00}}));
}

TEST(ApplyColourScheme, DefaultNamePaintsTheFieldsDefaultColour)
{
    Recorder recorder;
    const std::string d = "clDefault";
    EXPECT_FALSE(ApplyColourScheme({d, d, d, d, d, d}, recorder.Painters()));
    EXPECT_EQ(recorder.painted,
              (std::vector<Painted>{{"buttonFont", 0x80000008}, {"background", 0x8000000F},
                                    {"descriptionBox", 0x8000000F}, {"pathBox", 0x800000},
                                    {"descriptionFont", 0x80000008}, {"pathFont", 0xFFFFFF}}));
}

}  // namespace
