#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PlayerScreen.h"

namespace {

using namespace player_screen;

bool Inside(const ScreenRect& inner, const ScreenRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PlayerScreen, EveryPartLiesOnTheScreenAndNoneCoversAnother)
{
    // The frame holds the buttons; the other parts stand apart from it.
    const std::vector<std::pair<std::string, ScreenRect>> parts{
        {"frame", kFrame}, {"description", kDescription}, {"strip", kStrip}, {"browse", kBrowse}, {"exit", kExit}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, kBackground)) << parts[i].first;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
    }
}

TEST(PlayerScreen, TheTenButtonsLieInTheFrameInTwoColumnsOfFiveApart)
{
    const auto buttons = Buttons();
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(Inside(buttons[k], kFrame)) << "SB" << k + 1;
        for (int other = k + 1; other < 10; ++other)
            EXPECT_FALSE(Overlap(buttons[k], buttons[other])) << "SB" << k + 1 << " and SB" << other + 1;
        if (k >= 5) {
            EXPECT_EQ(buttons[k].y, buttons[k - 5].y) << "SB" << k + 1;
            EXPECT_GT(buttons[k].x, buttons[k - 5].x + buttons[k - 5].width) << "SB" << k + 1;
        }
    }
}

}  // namespace
