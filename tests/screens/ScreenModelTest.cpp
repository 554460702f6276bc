#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ColourNames.h"
#include "ScreenModel.h"
#include "TempFolder.h"

namespace {

using namespace player_screen;

const Control& Find(const std::vector<Control>& controls, Part part, int number = 0)
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const Control& c) { return c.part == part && c.number == number; });
    EXPECT_NE(found, controls.end());
    return *found;
}

// A disc with items 2 and 7 in use (7 with a blank description), entry 3 of
// section 2 named and with a path, entry 4 unnamed; a scheme with a system
// colour, a hex value, a blank and a text that is no colour.
class ScreenModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string project;
        for (int k = 1; k <= 10; ++k)
            project += (k == 2 ? "Tools" : k == 7 ? "Games" : "Punkt " + std::to_string(k)) + "\r\n";
        for (int k = 1; k <= 10; ++k)
            project += (k == 2 ? "Useful tools" : "") + std::string("\r\n");
        for (int s = 1; s <= 10; ++s) {
            for (int e = 1; e <= 10; ++e)
                project += (s == 2 && e == 3 ? "Setup" : s == 2 && e == 4 ? "" : "Eintrag " + std::to_string(e)) + "\r\n";
            for (int e = 1; e <= 10; ++e)
                project += (s == 2 && e == 3 ? "Installs it" : "") + std::string("\r\n");
            for (int e = 1; e <= 10; ++e)
                project += (s == 2 && e == 3 ? "\\Tools\\setup.exe" : "") + std::string("\r\n");
        }
        disc_.Write("Autorun/Autorun.auf", project);
        disc_.Write("Autorun/Settings.auf", "Punkt\r\n&Ende\r\n   \r\n&Zur\xfc" "ck\r\nEintrag\r\n");
        disc_.Write("Autorun/Colour.auf", "clBtnFace\r\n$00112233\r\n\r\nnot a colour\r\nclRed\r\n$00FFFFFF\r\n");
    }

    TempFolder disc_;
};

TEST_F(ScreenModelTest, TheMainScreenShowsTheCaptionsTheSettingsAndTheSchemeWithDefaultsForBlanks)
{
    const DiscDesign design = ReadDiscDesign(disc_.Path().string());
    const std::vector<Control> main = MainScreen(design);
    struct Case {
        Part part;
        int number;
        std::string text;
        ColourValue textColour;
        std::optional<ColourValue> fill;
    };
    const ColourValue black = kSystemColour | 8;  // the default button font, clWindowText, for the text that is no colour
    const Case cases[] = {
        {Part::Background, 0, "", black, kSystemColour | 15},
        {Part::Button, 2, "Tools", black, std::nullopt},
        {Part::Button, 5, "Punkt 5", black, std::nullopt},
        {Part::Description, 0, "", 0x0000FF, 0x112233},
        {Part::Exit, 0, "&Ende", black, std::nullopt},
        {Part::Browse, 0, "&Browse CD", black, std::nullopt},  // blank in the file
        {Part::Strip, 0, "Varnadel 1.6", 0xFFFFFF, ColoursOf({}).pathBox},
    };
    for (const Case& c : cases) {
        const Control& control = Find(main, c.part, c.number);
        EXPECT_EQ(control.text, c.text) << static_cast<int>(c.part) << " " << c.number;
        EXPECT_EQ(control.textColour, c.textColour) << static_cast<int>(c.part) << " " << c.number;
        EXPECT_EQ(control.fill, c.fill) << static_cast<int>(c.part) << " " << c.number;
    }
    for (const Control& control : main) {
        EXPECT_GE(control.place.x, 0);
        EXPECT_LE(control.place.x + control.place.width, kWindowWidth);
        EXPECT_LE(control.place.y + control.place.height, kWindowHeight);
    }
    // As the Menu editor lays them out, from its outer frame: SB6 at 264, 48 there.
    EXPECT_EQ(Find(main, Part::Button, 6).place.x - 8, 264 - 8);
    EXPECT_EQ(Find(main, Part::Button, 10).place.y + 24, 176);
}

TEST_F(ScreenModelTest, HoverAndPressOnTheMainScreen)
{
    const DiscDesign design = ReadDiscDesign(disc_.Path().string());
    const std::vector<Control> main = MainScreen(design);
    struct Case {
        Part part;
        int number;
        std::optional<std::string> hover;
        Press press;
        int section;
    };
    const Case cases[] = {
        {Part::Button, 2, "Useful tools", Press::OpenSection, 2},
        {Part::Button, 7, "", Press::OpenSection, 7},
        {Part::Button, 1, "", Press::Nothing, 0},  // its default caption "Punkt 1": not in use
        {Part::Background, 0, "", Press::Nothing, 0},
        {Part::Screen, 0, "", Press::Nothing, 0},  // the outer frame, as the background
        {Part::Frame, 0, std::nullopt, Press::Nothing, 0},  // the gaps between the buttons
        {Part::Exit, 0, std::nullopt, Press::Exit, 0},
        {Part::Browse, 0, std::nullopt, Press::Browse, 0},
    };
    for (const Case& c : cases) {
        const Control& control = Find(main, c.part, c.number);
        EXPECT_EQ(MainHover(design, control).description, c.hover) << c.number;
        const Action action = MainPress(design, control);
        EXPECT_EQ(action.press, c.press) << c.number;
        EXPECT_EQ(action.section, c.section) << c.number;
    }
    const std::vector<ListedSection> listed = SectionList(design);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].item, 2);
    EXPECT_EQ(listed[1].caption, "Games");
    EXPECT_EQ(WindowTitle(design, ""), "Tools");
    EXPECT_EQ(WindowTitle(design, "MYDISC"), "MYDISC");
}

TEST_F(ScreenModelTest, TheSectionScreenShowsItsEntriesAndStartsTheirPaths)
{
    const DiscDesign design = ReadDiscDesign(disc_.Path().string());
    const std::vector<Control> section = SectionScreen(design, 2);
    EXPECT_EQ(Find(section, Part::SectionList).text, "Tools");
    EXPECT_EQ(Find(section, Part::Button, 3).text, "Setup");
    EXPECT_EQ(Find(section, Part::Button, 4).text, "");  // a name the project lacks, as the preview shows it
    EXPECT_EQ(Find(section, Part::Exit).text, "&Zur\xfc" "ck");
    const Hover hover = SectionHover(design, 2, Find(section, Part::Button, 3));
    EXPECT_EQ(hover.description, "Installs it");
    EXPECT_EQ(hover.strip, "\\Tools\\setup.exe");
    const Action start = SectionPress(design, 2, Find(section, Part::Button, 3));
    EXPECT_EQ(start.press, Press::StartEntry);
    EXPECT_EQ(start.path, "\\Tools\\setup.exe");
    EXPECT_EQ(SectionPress(design, 2, Find(section, Part::Exit)).press, Press::Back);
    // The entry buttons lie where the Section editor has them, from its frame at 8, 55.
    EXPECT_EQ(Find(section, Part::Button, 6).place.x - 8, 261 - 8);
    EXPECT_EQ(Find(section, Part::Button, 1).place.y - 30, 71 - 55);
}

TEST(ScreenModel, AnEmptyDiscStillHasBothScreensWithTheDefaults)
{
    TempFolder empty;
    const DiscDesign design = ReadDiscDesign(empty.Path().string());
    const std::vector<Control> main = MainScreen(design);
    EXPECT_EQ(std::count_if(main.begin(), main.end(), [](const Control& c) { return c.part == Part::Button; }), 10);
    // An empty caption differs from "Menu item 1": the Section editor lists it, and so does the player.
    EXPECT_EQ(SectionList(design).size(), 10u);
    EXPECT_EQ(WindowTitle(design, ""), "Varnadel 1.6");
    EXPECT_EQ(Find(main, Part::Exit).text, "&Exit");
    EXPECT_EQ(Find(SectionScreen(design, 1), Part::Exit).text, "&Back");
}

}  // namespace

namespace {

struct EditorRow {
    player_screen::Part part;
    int number;
    ScreenRect inEditor;  // where the editor's window has it, as the design gives it
};

void ExpectTheEditorsRows(const std::vector<player_screen::Control>& screen, const std::vector<EditorRow>& rows,
                          int down)
{
    for (const EditorRow& row : rows) {
        const ScreenRect at = Find(screen, row.part, row.number).place;
        EXPECT_EQ(at.x, row.inEditor.x) << static_cast<int>(row.part) << " " << row.number;
        EXPECT_EQ(at.y + down, row.inEditor.y) << static_cast<int>(row.part) << " " << row.number;
        EXPECT_EQ(at.width, row.inEditor.width) << static_cast<int>(row.part) << " " << row.number;
        EXPECT_EQ(at.height, row.inEditor.height) << static_cast<int>(row.part) << " " << row.number;
    }
}

// The Menu editor draws its upper part from the main screen 24 pixels down,
// the Section editor its upper part from the section screen 25 down: both
// where the design puts their controls.
TEST(ScreenModel, TheScreensAreTheEditorsUpperPartsAsTheDesignPlacesThem)
{
    using player_screen::Part;
    const player_screen::DiscDesign design = player_screen::MakeDiscDesign({}, {}, {});
    std::vector<EditorRow> menu{{Part::Screen, 0, {8, 32, 497, 249}},      {Part::Frame, 0, {16, 40, 481, 169}},
                                {Part::Description, 0, {16, 216, 393, 41}}, {Part::Strip, 0, {16, 264, 393, 17}},
                                {Part::Browse, 0, {416, 216, 81, 17}},      {Part::Exit, 0, {416, 240, 81, 25}}};
    for (int k = 1; k <= 10; ++k)
        menu.push_back({Part::Button, k, {k <= 5 ? 24 : 264, 48 + 32 * ((k - 1) % 5), 225, 25}});
    ExpectTheEditorsRows(player_screen::MainScreen(design), menu, 24);

    std::vector<EditorRow> section{{Part::SectionList, 0, {56, 33, 444, 21}}, {Part::Screen, 0, {8, 55, 492, 247}},
                                   {Part::Frame, 0, {17, 63, 477, 167}},      {Part::Description, 0, {17, 237, 390, 41}},
                                   {Part::Strip, 0, {17, 287, 390, 15}},      {Part::Browse, 0, {411, 237, 83, 17}},
                                   {Part::Exit, 0, {411, 261, 83, 27}}};
    const int tops[] = {71, 105, 134, 167, 199};
    const int heights[] = {25, 24, 25, 24, 25};
    for (int k = 1; k <= 10; ++k)
        section.push_back({Part::Button, k, {k <= 5 ? 25 : 261, tops[(k - 1) % 5], k <= 5 ? 220 : 221, heights[(k - 1) % 5]}});
    ExpectTheEditorsRows(player_screen::SectionScreen(design, 1), section, 25);
}

}  // namespace
