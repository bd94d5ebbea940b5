// AudioManager: the stored sound switches, effects one-shot, music that
// never restarts, and the single live instance.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/shell/AudioManager.h"
#include "tests/support/GameWorld.h"

using engine::AudioEvent;
using testing_support::GameWorld;

namespace {

// The world is made but not started here, so a test can store switches first; AudioManager reads
// them when it is created.
struct Sound : ::testing::Test {
    GameWorld gw;
    AudioManager& am() { return *AudioManager::instance; }
    // Counts the recorded events of one kind on one source. Comparing ids keeps the effects source
    // and the two music tracks apart.
    int count(AudioEvent::Kind kind, const engine::Ref<engine::AudioSource>& source) {
        int n = 0;
        for (auto& e : gw.audio.events) n += e.kind == kind && e.source == source->id();
        return n;
    }
};

}  // namespace

TEST_F(Sound, StoredSwitchesAreReadAtCreation) {
    struct Case {
        int se, bgm;  // -1: no key
        bool seOn, bgmOn;
    };
    // A missing key counts as on, 0 as off and any other number here as on: 7 switches the effects
    // on just as 1 does.
    for (Case c : {Case{-1, -1, true, true}, Case{0, 1, false, true}, Case{1, 0, true, false}, Case{0, 0, false, false},
                   Case{7, -1, true, true}}) {
        // Each case needs its own world, since the switches are read at creation and a started
        // manager would keep the earlier values.
        GameWorld fresh;
        if (c.se != -1) fresh.prefs.setInt("se", c.se);
        if (c.bgm != -1) fresh.prefs.setInt("bgm", c.bgm);
        fresh.start();
        EXPECT_EQ(AudioManager::instance->se, c.seOn) << c.se;
        EXPECT_EQ(AudioManager::instance->bgm, c.bgmOn) << c.bgm;
    }
}

TEST_F(Sound, EffectsSwitchedOffSilenceEffectsButNotMusic) {
    gw.prefs.setInt("se", 0);
    gw.start();
    am().PlaySE(4);
    // The static call obeys the same switch as PlaySE.
    AudioManager::play(5);
    am().PlayBGM();
    EXPECT_TRUE(gw.sounds().empty());
    EXPECT_TRUE(am().bgmSource->isPlaying());
}

TEST_F(Sound, EffectsOverlapOnTheEffectsSource) {
    gw.start();
    am().PlaySE(4);
    AudioManager::play(4);
    am().PlaySE(25);
    // The repeated 4 is listed twice: a second request neither replaces nor swallows the first.
    EXPECT_EQ(gw.sounds(), (std::vector<int>{4, 4, 25}));
    EXPECT_EQ(count(AudioEvent::OneShot, am().seSource), 3);
}

TEST_F(Sound, AnUnknownSoundNumberIsLoggedAndPlaysNothing) {
    gw.start();
    // With 26 clips the valid numbers are 0 to 25, so 26 is the first one past the end and -1 the
    // first one below.
    am().PlaySE(26);
    am().PlaySE(-1);
    EXPECT_TRUE(gw.audio.events.empty());
    EXPECT_TRUE(gw.log.contains("AudioManager.PlaySE: no clip for sound number 26 (the clip table holds 26)"));
    EXPECT_TRUE(gw.log.contains("AudioManager.PlaySE: no clip for sound number -1 (the clip table holds 26)"));
}

TEST_F(Sound, MusicThatPlaysIsNotRestartedAndTheTracksAreIndependent) {
    gw.start();
    am().PlayBGM();
    am().PlayBGM();
    am().PlayBGM2();
    // Two calls of PlayBGM leave one Play event, so the second found the track playing and did
    // nothing.
    EXPECT_EQ(count(AudioEvent::Play, am().bgmSource), 1);
    EXPECT_TRUE(am().bgmSource->isPlaying());
    EXPECT_TRUE(am().bgm2Source->isPlaying());
    am().StopBGM2();
    EXPECT_TRUE(am().bgmSource->isPlaying());
    EXPECT_FALSE(am().bgm2Source->isPlaying());
}

TEST_F(Sound, MusicSwitchedOffStaysSilentButStillStops) {
    gw.start();
    // Started while the switch is still on. That gives the single Play event counted below and
    // leaves StopBGM something to stop once the switch is off.
    am().PlayBGM();
    am().bgm = false;
    am().StopBGM();
    am().PlayBGM();
    am().PlayBGM2();
    EXPECT_EQ(count(AudioEvent::Play, am().bgmSource), 1);
    EXPECT_EQ(count(AudioEvent::Stop, am().bgmSource), 1);
    EXPECT_FALSE(am().bgmSource->isPlaying());
    EXPECT_FALSE(am().bgm2Source->isPlaying());
}

TEST_F(Sound, SetVolumeChangesOnlyTheMusic) {
    gw.start();
    float effects = am().seSource->volume();
    am().SetVolume(0.5f);
    EXPECT_FLOAT_EQ(am().bgmSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(am().bgm2Source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(am().seSource->volume(), effects);
}

TEST_F(Sound, ALaterCopyRemovesItsObjectAndTheFirstKeepsPlaying) {
    engine::World& w = gw.start();
    AudioManager* first = AudioManager::instance.get();
    am().PlayBGM();
    // The running value is made to differ from the stored one. Had the second copy taken over, or
    // the first read its switches again, se would come back as true.
    am().se = false;
    gw.prefs.setInt("se", 1);
    w.instantiate("scenes/core", w.sceneRoot());
    // The frame lets the surplus object's removal finish before the managers are counted.
    w.step(1.0 / 60.0);

    ASSERT_EQ(AudioManager::instance.get(), first);
    EXPECT_FALSE(first->se);
    EXPECT_TRUE(first->bgmSource->isPlaying());
    EXPECT_EQ(count(AudioEvent::Stop, first->bgmSource), 0);
    int managers = 0;
    w.forEachActive([&](engine::SceneObject& o) { managers += bool(o.getComponent<AudioManager>()); });
    EXPECT_EQ(managers, 1);
}
