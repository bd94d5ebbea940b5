// The splash: its uncapped fade-in, hold and fade-out timings, the title
// request at the end, and the first interstitial asked for at its start.
#include <gtest/gtest.h>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/Splash.h"
#include "tests/support/GameWorld.h"

namespace {

struct SplashTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::SimulatedAdNetwork ads;
    engine::World* w = nullptr;

    void SetUp() override {
        t.addFixtures("screens");
        w = &t.make(&ads);
        ASSERT_TRUE(w->loadScene("splash"));
        // The first frame takes no time, so the splash's start and clock
        // begin together and quarter-second frames keep the arithmetic exact.
        w->step(0);
    }
    float alpha() { return w->find("Splash")->getComponent<engine::Picture>()->color().a; }
    void until(double time) {
        while (w->now() < time) w->step(0.25);
    }
};

TEST_F(SplashTest, FadesInHoldsAboveOneFadesOutAndRequestsTheTitle) {
    // secondsIN 1, delay 1, secondsOUT 1.
    EXPECT_FLOAT_EQ(alpha(), 0);
    until(1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    until(2);
    EXPECT_FLOAT_EQ(alpha(), 2);
    until(3);
    EXPECT_FLOAT_EQ(alpha(), 1);
    until(3.75);
    EXPECT_EQ(w->sceneName(), "splash");
    until(4);
    EXPECT_EQ(w->sceneName(), "title");
    EXPECT_EQ(w->sceneSwitches(), 2);
}

TEST_F(SplashTest, KeepsTheLogoColourAndAsksForTheFirstInterstitial) {
    until(0.5);
    engine::Color c = w->find("Splash")->getComponent<engine::Picture>()->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 1);
    ASSERT_TRUE(AdMobManager::instance);
    EXPECT_TRUE(AdMobManager::instance->interstitialAd);
    EXPECT_EQ(ads.loadCount(engine::AdKind::Interstitial), 1u);
}

}  // namespace
