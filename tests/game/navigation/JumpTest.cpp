// The timed scene events: each of the seven game scenes moves on by itself
// after its Jump's speed, a replaced game scene drops its event, and the
// last event saves the finished game at "aco1" and fades out to the ending.
#include <gtest/gtest.h>

#include "engine/services/audio/RecordingAudio.h"
#include "game/navigation/Move.h"
#include "game/shell/AudioManager.h"
#include "game/shell/FadeOutScreen.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace {

struct JumpTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::World* w = nullptr;

    void SetUp() override {
        t.addFixtures("screens");
        startMain(false);
    }
    void startMain(bool load) {
        w = &t.start("ja");
        Global::instance->load = load;
        ASSERT_TRUE(w->loadScene("main"));
        w->advance(0.6);  // past the scene's fade-in
    }
    void show(const std::string& scene) {
        Move& move = *w->find("Move")->getComponent<Move>();
        ASSERT_TRUE(w->call(move, "OnMove", scene));
        w->step(1.0 / 60);  // the game scene's start schedules its event
        t.audio.clear();
    }
    std::string onStage() {
        auto& scenes = w->find("stage")->children();
        return scenes.empty() ? "" : scenes.back()->name();
    }
    bool stopped(const engine::Ref<engine::AudioSource>& source) {
        for (auto& e : t.audio.events)
            if (e.kind == engine::AudioEvent::Stop && e.source == source->id()) return true;
        return false;
    }
};

struct TimedCase {
    const char* shown;
    double speed;  // as set in the fixture's template
    std::vector<int> sounds;
    const char* next;
};

TEST_F(JumpTest, EachTimedSceneMovesOnAfterItsSpeed) {
    const TimedCase cases[] = {
        {"mon3", 1.0, {21}, "room3"},   {"ban6", 1.0, {10}, "ban6_anime"},    {"ban7", 1.0, {10}, "ban7_anime"},
        {"aco5", 1.0, {10}, "aco5_anime"}, {"aco6", 2.0, {}, "enddoor1"}, {"enddoor1", 1.5, {25}, "enddoor2"},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.shown);
        show(c.shown);
        w->advance(c.speed - 0.1);
        EXPECT_EQ(onStage(), c.shown);
        EXPECT_TRUE(t.sounds().empty());
        w->advance(0.15);
        EXPECT_EQ(onStage(), c.next);
        EXPECT_EQ(t.sounds(), c.sounds);
        EXPECT_EQ(t.prefs.getString("presentScene"), c.next);
    }
}

TEST_F(JumpTest, GateEventSetsTa1AndTheMoveSavesIt) {
    show("mon3");
    w->advance(1.05);
    EXPECT_TRUE(Global::instance->ta1);
    EXPECT_EQ(t.prefs.getInt("ta1"), 1);
}

TEST_F(JumpTest, FirstEndingDoorStopsTheSecondMusicTrack) {
    AudioManager::instance->PlayBGM2();
    show("aco6");
    w->advance(2.05);
    EXPECT_TRUE(stopped(AudioManager::instance->bgm2Source));
    EXPECT_FALSE(AudioManager::instance->bgm2Source->isPlaying());
}

TEST_F(JumpTest, OtherGameScenesScheduleNothing) {
    show("room3");  // carries a Jump, but is not in the table
    w->advance(5);
    EXPECT_EQ(onStage(), "room3");
    EXPECT_TRUE(t.sounds().empty());
}

TEST_F(JumpTest, LeavingTheSceneBeforeTheDelayCancelsItsEvent) {
    show("ban6");
    w->advance(0.5);
    ASSERT_TRUE(t.tap("toBan5"));
    w->advance(2);
    EXPECT_EQ(onStage(), "ban5");
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_EQ(t.prefs.getString("presentScene"), "ban5");
}

TEST_F(JumpTest, ShowingTheSceneAgainSchedulesAfresh) {
    show("ban6");
    w->advance(0.6);
    show("ban6");
    w->advance(0.6);
    EXPECT_EQ(onStage(), "ban6");
    w->advance(0.45);
    EXPECT_EQ(onStage(), "ban6_anime");
    EXPECT_EQ(t.sounds(), std::vector<int>{10});
}

TEST_F(JumpTest, LastEventSavesAco1BeforeFadingToTheEndingAndContinueResumesThere) {
    Global::instance->po12 = true;
    show("enddoor2");
    w->advance(1.05);
    EXPECT_EQ(t.sounds(), std::vector<int>{22});
    EXPECT_EQ(Global::instance->presentScene, "aco1");
    EXPECT_EQ(t.prefs.getString("presentScene"), "aco1");
    EXPECT_EQ(t.prefs.getInt("po12"), 1);
    EXPECT_EQ(onStage(), "enddoor2");
    EXPECT_TRUE(w->find("FadeOut")->getComponent<FadeOutScreen>()->goFade);
    w->advance(1.05);
    EXPECT_EQ(w->sceneName(), "ending");

    t.world.reset();  // the app is closed and started again, then Continue
    startMain(true);
    EXPECT_EQ(onStage(), "aco1");
    EXPECT_TRUE(Global::instance->po12);
}

}  // namespace
