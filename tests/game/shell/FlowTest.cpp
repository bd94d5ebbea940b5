// The whole top-level flow, headless: splash, title, a new game, the ending
// sequence from "aco6", the ending screen, back to the title, the overwrite
// question, and Continue resuming the finished game at "aco1".
#include <gtest/gtest.h>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/shell/AdMobManager.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace {

struct FlowTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::SimulatedAdNetwork ads;
    engine::World* w = nullptr;

    std::string onStage() {
        auto& scenes = w->find("stage")->children();
        return scenes.empty() ? "" : scenes.back()->name();
    }
    void expectScene(const std::string& name) { ASSERT_EQ(w->sceneName(), name); }
};

TEST_F(FlowTest, SplashTitleGameEndingTitleAndContinue) {
    t.addFixtures("screens");
    w = &t.make(&ads);
    ASSERT_TRUE(w->loadScene("splash"));

    w->advance(4.1);
    expectScene("title");
    EXPECT_FALSE(w->find("ContinueBtn"));

    ASSERT_TRUE(t.tap("StartBtn"));
    w->advance(1.1);
    expectScene("main");
    w->advance(0.6);
    EXPECT_EQ(onStage(), "room1");
    EXPECT_EQ(t.prefs.getString("presentScene"), "room1");
    EXPECT_EQ(ads.liveBanners().size(), 1u);

    // The ending sequence: aco6, enddoor1, enddoor2, then the fade-out.
    t.audio.clear();
    ASSERT_TRUE(t.tap("toAco6"));
    EXPECT_EQ(onStage(), "aco6");
    w->advance(2.05);
    EXPECT_EQ(onStage(), "enddoor1");
    w->advance(1.55);
    EXPECT_EQ(onStage(), "enddoor2");
    w->advance(1.05);
    EXPECT_EQ(t.prefs.getString("presentScene"), "aco1");
    w->advance(1.05);
    expectScene("ending");
    w->step(1.0 / 60);
    EXPECT_EQ(t.sounds(), (std::vector<int>{25, 22, 20}));

    // Home: no banner, the interstitial from the splash, the title again.
    ASSERT_TRUE(t.tap("HomeBtn"));
    w->step(1.0 / 60);
    EXPECT_TRUE(ads.liveBanners().empty());
    EXPECT_EQ(ads.showCount(engine::AdKind::Interstitial), 1u);
    w->advance(1.1);
    expectScene("title");
    ASSERT_TRUE(t.tap("AdClose"));
    w->step(1.0 / 60);

    // A saved game exists now: New game asks first; Continue resumes at aco1.
    ASSERT_TRUE(w->find("ContinueBtn"));
    ASSERT_TRUE(t.tap("StartBtn"));
    EXPECT_TRUE(w->find("ActionMessage"));
    ASSERT_TRUE(t.tap("No"));
    ASSERT_TRUE(t.tap("ContinueBtn"));
    w->advance(1.2);
    expectScene("main");
    EXPECT_EQ(onStage(), "aco1");
    EXPECT_FALSE(Global::instance->load);
    EXPECT_EQ(w->sceneSwitches(), 6);  // splash, title, main, ending, title, main
    EXPECT_EQ(ads.showCount(engine::AdKind::Interstitial), 2u);
}

}  // namespace
