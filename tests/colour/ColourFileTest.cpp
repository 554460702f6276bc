#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ColourFile.h"
#include "TempFolder.h"

namespace {

const char kColourFile[] = "Project/Autorun/Colour.auf";

std::vector<std::string> Fields(const ColourScheme& s)
{
    return {s.BackgroundColour, s.DescriptionBoxColour, s.PathBoxColour,
            s.ButtonFontColour, s.DescriptionFontColour, s.PathFontColour};
}

class ColourFile : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(ColourFile, DefaultSchemeIsSavedByteExactCreatingBothFolders)
{
    ASSERT_TRUE(SaveColourFile(DefaultColourScheme(), folder.Base()));
    EXPECT_EQ(folder.Read(kColourFile), "clBtnFace\r\nclBtnFace\r\nclNavy\r\nclWindowText\r\nclWindowText\r\nclWhite\r\n");
}

TEST_F(ColourFile, EmptySchemeIsSixEmptyLinesAndReadsBackEmpty)
{
    ASSERT_TRUE(SaveColourFile(ColourScheme(), folder.Base()));
    EXPECT_EQ(folder.Read(kColourFile), "\r\n\r\n\r\n\r\n\r\n\r\n");
    ColourScheme loaded = DefaultColourScheme();
    ASSERT_TRUE(ReadColourFile(loaded, folder.Base()));
    EXPECT_EQ(Fields(loaded), Fields(ColourScheme()));
}

TEST_F(ColourFile, TextsComeBackAsTheyWereStored)
{
    const ColourScheme saved{" clRed", "clRed ", "$00030201", std::string(255, 'x'), "CLRED", "\xC9"};
    ASSERT_TRUE(SaveColourFile(saved, folder.Base()));
    ColourScheme loaded;
    ASSERT_TRUE(ReadColourFile(loaded, folder.Base()));
    EXPECT_EQ(Fields(loaded), Fields(saved));
}

TEST_F(ColourFile, MissingFileEmptiesTheScheme)
{
    ColourScheme scheme = DefaultColourScheme();
    EXPECT_FALSE(ReadColourFile(scheme, folder.Base()));
    EXPECT_EQ(Fields(scheme), Fields(ColourScheme()));
    std::filesystem::create_directories(folder.Path() / kColourFile);  // a folder is no file
    EXPECT_FALSE(ReadColourFile(scheme, folder.Base()));
}

TEST_F(ColourFile, SaveThatCannotWriteSaysSoAndLeavesNoFile)
{
    folder.Write("Project", "a file where the folder should be");
    const WriteResult saved = SaveColourFile(DefaultColourScheme(), folder.Base());
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.Failure().file.ends_with("Colour.auf"));
    EXPECT_FALSE(saved.Failure().reason.empty());
    EXPECT_EQ(folder.Read("Project"), "a file where the folder should be");
}

struct ReadCase {
    const char* label;
    std::string file;
    std::vector<std::string> fields;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class ColourFileReading : public ColourFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ColourFileReading, FieldsGetTheirLines)
{
    folder.Write(kColourFile, GetParam().file);
    ColourScheme scheme = DefaultColourScheme();
    ASSERT_TRUE(ReadColourFile(scheme, folder.Base()));
    EXPECT_EQ(Fields(scheme), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ColourFileReading,
    ::testing::Values(
        ReadCase{"ThreeLines", "clRed\r\nclLime\r\nclBlue\r\n", {"clRed", "clLime", "clBlue", "", "", ""}},
        ReadCase{"EmptyLineTwo", "a\r\n\r\nc\r\nd\r\ne\r\nf\r\n", {"a", "", "c", "d", "e", "f"}},
        ReadCase{"LastLineWithoutEnd", "a\nb\nc\nd\ne\nclWhite", {"a", "b", "c", "d", "e", "clWhite"}},
        ReadCase{"LongLineCutAndLaterLinesIgnored", std::string(300, 'y') + "\r\nb\r\nc\r\nd\r\ne\r\nf\r\nseventh\r\n",
                 {std::string(255, 'y'), "b", "c", "d", "e", "f"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
