// The rewarded unlock: the ad loaded at start with the configured
// identifiers, the panels switched in the frame after the reward, closing
// early, no ad ready, and the wait for the network after a failed load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/hints/AdMobReward.h"
#include "tests/game/hints/HintFixture.h"

using engine::AdKind;
using testing_support::HintWorld;

namespace {

class RewardedUnlock : public ::testing::Test {
protected:
    void SetUp() override {
        hw.ads.settings().loadSeconds = 1.0;
        hw.ads.settings().adSeconds = 5.0;
    }
    // Starts the main game scene, lets the first ad load and opens the offer.
    void beginWithOffer() {
        hw.begin();
        hw->advance(1.5);
        ASSERT_TRUE(hw.tap("HintButton"));
        ASSERT_TRUE(hw.shown("hintinfo"));
        hw.audio.clear();
    }
    size_t rewardedLoads() const { return hw.ads.loadCount(AdKind::Rewarded); }

    HintWorld hw;
};

TEST_F(RewardedUnlock, StartInitialisesAndLoadsWithTheConfiguredIdentifiers) {
    hw.begin();
    hw->advance(1.5);
    EXPECT_EQ(hw.ads.applicationId(), "test-app");
    ASSERT_EQ(hw.ads.loads().size(), 1u);
    EXPECT_EQ(hw.ads.loads()[0].adUnitId, "test-rewarded");
    EXPECT_TRUE(hw.ads.loads()[0].testDevices.empty());
    EXPECT_TRUE(hw.log.contains("HandleRewardedAdLoaded event received"));
}

TEST_F(RewardedUnlock, WatchingToTheEndSwitchesToTheHintPageInTheNextFrame) {
    beginWithOffer();
    ASSERT_TRUE(hw.tap("watch"));
    EXPECT_EQ(hw.sounds(), std::vector<int>{0});
    EXPECT_TRUE(hw.log.contains("HandleRewardedAdOpening event received"));
    EXPECT_FALSE(hw.tap("closeInfo"));  // the ad covers the game

    // Step exactly to the frame in which the countdown reaches 0.
    for (int i = 0; i < 100 && !hw.log.contains("HandleRewardedAdRewarded event received for 1 Reward"); ++i)
        hw->step(0.1);
    ASSERT_TRUE(hw.log.contains("HandleRewardedAdRewarded event received for 1 Reward"));
    EXPECT_TRUE(hw.shown("hintinfo"));
    EXPECT_FALSE(hw.log.contains("報酬getしました"));
    hw->step(0.1);
    EXPECT_TRUE(hw.log.contains("報酬getしました"));
    EXPECT_FALSE(hw.shown("hintinfo"));
    EXPECT_TRUE(hw.exists("hintpage"));
    EXPECT_TRUE(hw->findAny("hintpage")->activeSelf());

    ASSERT_TRUE(hw.tap("AdClose"));
    EXPECT_TRUE(hw.log.contains("HandleRewardedAdClosed event received"));
    hw->step(0.1);
    EXPECT_TRUE(hw.shown("hint1"));
    EXPECT_TRUE(hw.global().hi1);
}

TEST_F(RewardedUnlock, ClosingEarlyLeavesTheOfferOpenAndStartsAReload) {
    beginWithOffer();
    ASSERT_TRUE(hw.tap("watch"));
    hw->advance(2.0);
    ASSERT_TRUE(hw.tap("AdClose"));
    EXPECT_TRUE(hw.log.contains("HandleRewardedAdClosed event received"));
    hw->advance(6.0);
    EXPECT_FALSE(hw.log.contains("HandleRewardedAdRewarded event received for 1 Reward"));
    EXPECT_TRUE(hw.shown("hintinfo"));
    EXPECT_FALSE(hw.shown("hintpage"));
    EXPECT_FALSE(hw.global().hi1);
    EXPECT_EQ(rewardedLoads(), 2u);
    // The reloaded ad can be watched again; it logs no opening of its own.
    EXPECT_EQ(hw.log.count("HandleRewardedAdLoaded event received"), 2u);
    ASSERT_TRUE(hw.tap("watch"));
    EXPECT_EQ(hw.log.count("HandleRewardedAdOpening event received"), 1u);
    EXPECT_TRUE(hw.ads.showingFullScreen());
}

TEST_F(RewardedUnlock, NoAdReadyShowsTheNoticeAndClosingItClosesBoth) {
    hw.ads.settings().fill = false;
    hw.platform.setNetworkReachable(false);  // keep the retries quiet
    beginWithOffer();
    ASSERT_TRUE(hw.tap("watch"));
    EXPECT_EQ(hw.sounds(), std::vector<int>{0});
    EXPECT_TRUE(hw.shown("nonloadinfo"));
    EXPECT_TRUE(hw.shown("hintinfo"));
    hw.audio.clear();
    ASSERT_TRUE(hw.tap("closeNonload"));
    EXPECT_FALSE(hw.shown("nonloadinfo"));
    EXPECT_FALSE(hw.shown("hintinfo"));
    EXPECT_TRUE(hw.sounds().empty());
}

TEST_F(RewardedUnlock, AFailedLoadWaitsForTheNetworkInTwoSecondStepsAndLoadsOnce) {
    // Half-second frames keep every time exact.
    const double frame = 0.5;
    hw.platform.setNetworkReachable(false);
    hw.begin("ja", frame);  // the first load fails at once, at 0.5 s
    ASSERT_EQ(rewardedLoads(), 1u);
    hw->advance(30.0, frame);  // reachability tested at 2.5, 4.5, ... 30.5 s
    EXPECT_EQ(rewardedLoads(), 1u);

    hw.platform.setNetworkReachable(true);
    hw->advance(1.5, frame);
    EXPECT_EQ(rewardedLoads(), 1u);
    hw->step(frame);  // 32.5 s: the test succeeds and loads
    hw->step(frame);
    EXPECT_EQ(rewardedLoads(), 2u);
    hw->advance(10.0, frame);
    EXPECT_EQ(rewardedLoads(), 2u);
    EXPECT_TRUE(hw.log.contains("HandleRewardedAdLoaded event received"));
}

TEST_F(RewardedUnlock, WithNoFillALoadIsRetriedAboutEveryTwoSeconds) {
    hw.ads.settings().fill = false;
    hw.begin();
    hw->advance(10.0);
    // Each round is the one-second load plus the two-second wait.
    EXPECT_GE(rewardedLoads(), 3u);
    EXPECT_LE(rewardedLoads(), 4u);
}

TEST_F(RewardedUnlock, AFailedShowOfTheFirstAdIsLoggedAndLeavesTheOfferOpen) {
    hw.ads.settings().failShow = true;
    beginWithOffer();
    ASSERT_TRUE(hw.tap("watch"));
    hw->step(HintWorld::kFrame);
    EXPECT_TRUE(hw.log.contains("HandleRewardedAdFailedToShow event received with message: Internal error"));
    EXPECT_TRUE(hw.shown("hintinfo"));
    hw->advance(5.0);
    EXPECT_EQ(rewardedLoads(), 1u);
}

}  // namespace
