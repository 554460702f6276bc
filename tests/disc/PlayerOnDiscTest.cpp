#include <gtest/gtest.h>

#include "PlayerOnDisc.h"
#include "TempFolder.h"

namespace {

class PlayerOnDiscTest : public ::testing::Test {
protected:
    void SetUp() override { shipped_ = folder_.Write("share/varnadel/Player.exe", std::string("MZ\0player", 9)); }

    std::string Disc() const { return folder_.Name("Project"); }

    TempFolder folder_;
    std::string shipped_;
};

TEST_F(PlayerOnDiscTest, PutOnABareDiscCopiesThePlayerAndNamesItInAutorunInf)
{
    folder_.Write("Project/readme.txt", "");
    EXPECT_EQ(PlayerOnDiscState(shipped_, Disc()), PlayerOnDisc::Missing);
    ASSERT_TRUE(PutPlayerOnDisc(shipped_, Disc()));
    EXPECT_EQ(folder_.Read("Project/Autorun/Player.exe"), std::string("MZ\0player", 9));
    EXPECT_EQ(folder_.Read("Project/autorun.inf"),
              "[autorun]\r\nopen=Autorun\\Player.exe\r\nicon=Autorun\\Player.exe\r\n");
    EXPECT_EQ(PlayerOnDiscState(shipped_, Disc()), PlayerOnDisc::Same);
}

TEST_F(PlayerOnDiscTest, AnExistingAutorunInfKeepsItsOtherLinesAndADifferentPlayerIsTold)
{
    folder_.Write("Project/Autorun.INF", "; mine\n[autorun]\nopen=old.exe /x\nlabel=MYDISC\n");
    folder_.Write("Project/Autorun/Player.exe", "another");
    EXPECT_EQ(PlayerOnDiscState(shipped_, Disc()), PlayerOnDisc::Differs);
    ASSERT_TRUE(PutPlayerOnDisc(shipped_, Disc()));
    EXPECT_EQ(folder_.Read("Project/Autorun.INF"),
              "; mine\n[autorun]\nopen=Autorun\\Player.exe\nlabel=MYDISC\nicon=Autorun\\Player.exe\r\n");
    EXPECT_EQ(PlayerOnDiscState(shipped_, Disc()), PlayerOnDisc::Same);
}

TEST_F(PlayerOnDiscTest, AnAutorunInfThatMustNotBeRewrittenStopsItBeforeThePlayerIsCopied)
{
    folder_.Write("Project/autorun.inf", std::string("\xff\xfe[\0a\0", 6));
    const WriteResult put = PutPlayerOnDisc(shipped_, Disc());
    EXPECT_FALSE(put);
    EXPECT_FALSE(folder_.Exists("Project/Autorun/Player.exe"));
}

TEST_F(PlayerOnDiscTest, TheShippedPlayerLiesBesideTheProgrammeOrInItsShareFolder)
{
    folder_.Write("bin/varnadel", "");
    EXPECT_EQ(ShippedPlayer(folder_.Name("bin")), folder_.Name("bin/../share/varnadel/Player.exe"));
    folder_.Write("bin/Player.exe", "beside");
    EXPECT_EQ(ShippedPlayer(folder_.Name("bin")), folder_.Name("bin/Player.exe"));
    folder_.Write("bin/sub/varnadel", "");
    EXPECT_FALSE(ShippedPlayer(folder_.Name("bin/sub")));
}

}  // namespace
