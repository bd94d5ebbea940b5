// The title screen: new game, the overwrite question over a saved game, and
// Continue restoring the saved game in the main game scene.
#include <gtest/gtest.h>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/FadeOutScreen.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace {

// Goes from the splash to the title and follows its buttons into the main scene, checking the
// state right after a tap and again once the fade is over. storeSavedGame() writes straight to the
// preferences and has to run before toTitle() for the title to find a game; only the retry test
// stores it later. toTitle() creates the world, so w and the helpers that read it are usable only
// after it.
struct TitleTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::SimulatedAdNetwork ads;
    engine::World* w = nullptr;

    // A saved game resuming in "aco1" with item 4 in the first slot and po3 set.
    void storeSavedGame() {
        for (int i = 0; i < 10; ++i) t.prefs.setInt("positions" + std::to_string(i), i == 0 ? 4 : -1);
        t.prefs.setString("status4", "got");
        t.prefs.setString("presentScene", "aco1");
        t.prefs.setInt("po3", 1);
    }
    // Boots through the splash, as the app does, and clears what it played.
    void toTitle() {
        t.addFixtures("screens");
        w = &t.make(&ads);
        ASSERT_TRUE(w->loadScene("splash"));
        // The splash asks for the title at 4 seconds, so 4.1 is just past the switch. Coming this
        // way also loads the interstitial that the Continue test expects.
        w->advance(4.1);
        ASSERT_EQ(w->sceneName(), "title");
        t.audio.clear();
    }
    bool shown(const std::string& name) { return bool(w->find(name)); }
    bool fading() { return w->findAny("FadeOut")->getComponent<FadeOutScreen>()->goFade; }
};

TEST_F(TitleTest, WithoutSavedGameContinueIsHiddenAndNewGameStartsAtOnce) {
    toTitle();
    EXPECT_FALSE(shown("ContinueBtn"));
    EXPECT_FALSE(shown("ActionMessage"));

    ASSERT_TRUE(t.tap("StartBtn"));
    EXPECT_EQ(t.sounds(), std::vector<int>{0});
    // No frame has run since the tap, so the banner, the fade and the load flag are all set by the
    // tap itself; the scene changes only when the fade ends.
    EXPECT_TRUE(AdMobManager::instance->bannerView);
    EXPECT_TRUE(fading());
    EXPECT_FALSE(Global::instance->load);
    w->advance(1.1);
    EXPECT_EQ(w->sceneName(), "main");
    w->step(1.0 / 60);
    EXPECT_EQ(Global::instance->presentScene, "room1");
}

TEST_F(TitleTest, OverSavedGameNewGameAsksFirstSilently) {
    storeSavedGame();
    toTitle();
    EXPECT_TRUE(shown("ContinueBtn"));

    ASSERT_TRUE(t.tap("StartBtn"));
    EXPECT_TRUE(shown("ActionMessage"));
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_FALSE(fading());

    ASSERT_TRUE(t.tap("No"));
    EXPECT_FALSE(shown("ActionMessage"));
    // Only the answers click. Opening the question is silent both times, so No makes one sound and
    // the later Yes the second.
    EXPECT_EQ(t.sounds(), std::vector<int>{0});
    EXPECT_FALSE(fading());

    ASSERT_TRUE(t.tap("StartBtn"));
    ASSERT_TRUE(t.tap("Yes"));
    EXPECT_EQ(t.sounds(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(fading());
    w->advance(1.2);
    ASSERT_EQ(w->sceneName(), "main");
    EXPECT_EQ(Global::instance->presentScene, "room1");
    // The stored game had po3 set and resumed in aco1; neither may leak into the new game.
    EXPECT_FALSE(Global::instance->po3);
    EXPECT_EQ(t.prefs.getString("presentScene"), "room1");  // the new game replaced the saved one
}

// Runs the inherited fixture once for each button name given below.
struct TitleSoundTest : TitleTest, ::testing::WithParamInterface<const char*> {};

TEST_P(TitleSoundTest, SwitchesSoundOnAgainAndTheClickIsHeard) {
    storeSavedGame();
    t.prefs.setInt("se", 0);
    t.prefs.setInt("bgm", 0);
    toTitle();
    // Makes sure the stored zero reached the audio manager; with sound already on, the checks
    // below would prove nothing.
    ASSERT_FALSE(AudioManager::instance->se);

    ASSERT_TRUE(t.tap(GetParam()));
    // Over a saved game StartBtn only opens the question, so the game starts with Yes. That still
    // makes a single click.
    if (std::string(GetParam()) == "StartBtn") {
        ASSERT_TRUE(t.tap("Yes"));
    }
    EXPECT_TRUE(AudioManager::instance->se);
    EXPECT_TRUE(AudioManager::instance->bgm);
    EXPECT_EQ(t.sounds(), std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(TitleBothWaysIn, TitleSoundTest, ::testing::Values("StartBtn", "ContinueBtn"));

TEST_F(TitleTest, ContinueMarksTheLoadBeforeTheFadeAndRestoresTheSavedGame) {
    storeSavedGame();
    toTitle();
    ASSERT_TRUE(t.tap("ContinueBtn"));
    EXPECT_EQ(w->sceneName(), "title");
    // Set while the title is still up, because the main scene needs it when it starts. It is false
    // again once the game is restored.
    EXPECT_TRUE(Global::instance->load);
    EXPECT_TRUE(AdMobManager::instance->bannerView);
    EXPECT_TRUE(fading());
    w->step(1.0 / 60);
    EXPECT_EQ(ads.showCount(engine::AdKind::Interstitial), 1u);  // loaded at the splash, shown at once

    w->advance(1.2);
    ASSERT_EQ(w->sceneName(), "main");
    // The interstitial opened on the title is still up after the scene change and is closed here.
    ASSERT_TRUE(t.tap("AdClose"));
    EXPECT_FALSE(Global::instance->load);
    EXPECT_EQ(Global::instance->presentScene, "aco1");
    EXPECT_TRUE(Global::instance->po3);
    EXPECT_EQ(Global::instance->status[4], "got");
    EXPECT_TRUE(w->find("stage")->child("aco1"));
}

TEST_F(TitleTest, ASavedGameThatCannotBeReadIsAnnouncedAndContinuesOnceARetryReadsIt) {
    // Set before the boot, so both the title's own read and the first Retry fail, and the notice
    // has to stay.
    t.prefs.readFails = true;
    toTitle();
    EXPECT_TRUE(shown("ReadError"));
    EXPECT_FALSE(shown("ContinueBtn"));
    ASSERT_TRUE(t.tap("Retry"));
    EXPECT_TRUE(shown("ReadError"));

    t.prefs.readFails = false;
    storeSavedGame();
    ASSERT_TRUE(t.tap("Retry"));
    EXPECT_FALSE(shown("ReadError"));
    EXPECT_TRUE(shown("ContinueBtn"));
    // Neither the failed reads nor the one that worked leave a line in the log.
    EXPECT_TRUE(t.log.lines().empty());
}

TEST_F(TitleTest, AReadableSavedGameShowsNoReadNotice) {
    storeSavedGame();
    toTitle();
    EXPECT_FALSE(shown("ReadError"));
}

}  // namespace
