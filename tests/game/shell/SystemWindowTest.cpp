// The settings window: banners swapped while it is open, the settings
// written on close, the sound-effects toggle saving at once, the music
// volume, the language, and its start after the inventory bar's.
#include <gtest/gtest.h>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SystemWindow.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace {

// Taps through the settings window in a loaded scene and looks for the effects in the stored
// preferences, the simulated ad network, the recorded sounds and the pictures shown. SetUp adds
// only the fixtures, so a test can store preferences before open() creates the world that reads
// them. open() has to come before any tap or helper call, because it sets w, and it clears the
// sounds recorded so far so that each test counts its own.
struct SystemWindowTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::SimulatedAdNetwork ads;
    engine::World* w = nullptr;

    void SetUp() override { t.addFixtures("screens"); }
    // The main game scene (or another top-level scene) with an ad manager
    // whose bottom banner is up.
    void open(const std::string& scene, const std::string& language = "ja", bool load = false) {
        // The order matters: start() creates Global, whose load flag must be set before the scene
        // loads, and the ad manager must exist before RequestBanner is called on it.
        w = &t.start(language, &ads);
        engine::Ref<engine::SceneObject> manager = w->createObject("AdMobManager", w->sceneRoot());
        w->addComponent(*manager, "AdMobManager");
        Global::instance->load = load;
        ASSERT_TRUE(w->loadScene(scene));
        AdMobManager::instance->RequestBanner();
        w->advance(1.1);  // past the main scene's fade-in and the banner's load
        t.audio.clear();
    }
    SystemWindow& window() { return *w->find("Settings")->getComponent<SystemWindow>(); }
    // The path is relative to Settings and also reaches into the closed window: the language tests
    // read system/Language before opening it.
    std::string picture(const std::string& path) {
        return w->find("Settings")->child(path)->getComponent<engine::Picture>()->sprite().resource;
    }
    // Comparing the whole list with a single size also proves that the banner before it is gone,
    // not just that the new one came.
    std::vector<engine::BannerSize> banners() {
        std::vector<engine::BannerSize> sizes;
        for (auto& b : ads.liveBanners()) sizes.push_back(b.size);
        return sizes;
    }
};

TEST_F(SystemWindowTest, OpenAndCloseSwapTheBannersAndWriteTheSettings) {
    open("main");
    // Both differ from what a Japanese start with sound gives, so the zeros read back below can
    // only come from the values held at closing. The effects flag is left on and must be stored as
    // 1.
    Global::instance->jpn = false;
    AudioManager::instance->bgm = false;
    int saves = t.prefs.saveCount();

    ASSERT_TRUE(t.tap("SettingsBtn"));
    EXPECT_TRUE(w->find("system"));
    w->advance(1.1);
    EXPECT_EQ(banners(), std::vector<engine::BannerSize>{engine::BannerSize::MediumRectangle});

    ASSERT_TRUE(t.tap("Close"));
    EXPECT_FALSE(w->find("system"));
    w->advance(1.1);
    EXPECT_EQ(banners(), std::vector<engine::BannerSize>{engine::BannerSize::AdaptiveFullWidth});
    EXPECT_EQ(t.sounds(), (std::vector<int>{0, 0}));
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(t.prefs.getInt("jpn", -1), 0);
    EXPECT_EQ(t.prefs.getInt("se", -1), 1);
    EXPECT_EQ(t.prefs.getInt("bgm", -1), 0);
    EXPECT_EQ(t.prefs.saveCount(), saves);  // written, not forced to permanent storage
}

TEST_F(SystemWindowTest, EffectsToggleSavesAtOnceAndOnlyTheSwitchOnIsHeard) {
    open("main");
    ASSERT_TRUE(t.tap("SettingsBtn"));
    // Drops the click of opening the window, so that the lists below hold only what the SE taps
    // play.
    t.audio.clear();
    int saves = t.prefs.saveCount();

    ASSERT_TRUE(t.tap("SE"));
    EXPECT_FALSE(AudioManager::instance->se);
    EXPECT_EQ(t.prefs.getInt("se", -1), 0);
    // One more forced save after a single tap, unlike closing the window, which leaves the count
    // as it was.
    EXPECT_EQ(t.prefs.saveCount(), saves + 1);
    EXPECT_EQ(picture("system/SE"), "pictures/se_off");
    EXPECT_TRUE(t.sounds().empty());

    ASSERT_TRUE(t.tap("SE"));
    EXPECT_EQ(t.prefs.getInt("se", -1), 1);
    EXPECT_EQ(picture("system/SE"), "pictures/se_on");
    EXPECT_EQ(t.sounds(), std::vector<int>{0});
}

TEST_F(SystemWindowTest, EffectsToggleOnTheTitleKeepsTheSavedGame) {
    // Item 4 in the first slot and -1, an empty slot, in the other nine. On the title no inventory
    // has been set up, so a save that wrote the whole game here would replace these values with
    // blanks.
    for (int i = 0; i < 10; ++i) t.prefs.setInt("positions" + std::to_string(i), i == 0 ? 4 : -1);
    t.prefs.setString("status4", "got");
    t.prefs.setString("presentScene", "aco1");
    open("title");
    ASSERT_TRUE(t.tap("SettingsBtn"));
    ASSERT_TRUE(t.tap("SE"));
    EXPECT_EQ(t.prefs.getInt("se", -1), 0);
    EXPECT_EQ(t.prefs.getInt("positions0"), 4);
    EXPECT_EQ(t.prefs.getString("status4"), "got");
    EXPECT_EQ(t.prefs.getString("presentScene"), "aco1");
}

TEST_F(SystemWindowTest, SliderSetsBothMusicTracksAlikeAndIsNotStored) {
    open("main");
    AudioManager& audio = *AudioManager::instance;
    EXPECT_FLOAT_EQ(window().slider->value(), 0.8f);
    ASSERT_TRUE(t.tap("SettingsBtn"));
    window().slider->setValue(0.3f);
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.bgm2Source->volume(), 0.3f);
    // The slider moves the two music sources only; the effects source stays at full volume.
    EXPECT_FLOAT_EQ(audio.seSource->volume(), 1.0f);
    ASSERT_TRUE(t.tap("Close"));
    EXPECT_FALSE(t.prefs.hasKey("volume"));

    // Ends this run but keeps the preferences, which belong to t. The next start is back at 0.8,
    // so the 0.3 was not carried over by any route.
    t.world.reset();
    open("main");
    EXPECT_FLOAT_EQ(AudioManager::instance->bgmSource->volume(), 0.8f);
}

TEST_F(SystemWindowTest, LanguageButtonsSetTheFlagAndPicture) {
    open("main", "en");
    EXPECT_EQ(picture("system/Language"), "pictures/eng");
    ASSERT_TRUE(t.tap("SettingsBtn"));
    ASSERT_TRUE(t.tap("Jpn"));
    // The second tap on the same button must leave Japanese on: the buttons set the flag and do
    // not toggle it.
    ASSERT_TRUE(t.tap("Jpn"));
    EXPECT_TRUE(Global::instance->jpn);
    EXPECT_EQ(picture("system/Language"), "pictures/jpn");
    ASSERT_TRUE(t.tap("Eng"));
    EXPECT_FALSE(Global::instance->jpn);
    EXPECT_EQ(picture("system/Language"), "pictures/eng");
    // Four clicks: SettingsBtn, Jpn twice and Eng.
    EXPECT_EQ(t.sounds(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SystemWindowTest, LanguagePictureShowsTheLanguageThatContinueRestored) {
    // The slots are stored as empty because a missing slot key reads as item 0, which would put
    // that item in the first slot.
    for (int i = 0; i < 10; ++i) t.prefs.setInt("positions" + std::to_string(i), -1);
    t.prefs.setString("presentScene", "room1");
    t.prefs.setInt("jpn", 1);
    // The system is English and the stored flag says Japanese, so a picture chosen from the system
    // language would show eng.
    open("main", "en", true);
    EXPECT_TRUE(Global::instance->jpn);
    EXPECT_EQ(picture("system/Language"), "pictures/jpn");
}

TEST_F(SystemWindowTest, PanelsAndPolicy) {
    open("main");
    ASSERT_TRUE(t.tap("SettingsBtn"));
    ASSERT_TRUE(t.tap("HowPlayBtn"));
    EXPECT_TRUE(w->find("howplay"));
    ASSERT_TRUE(t.tap("HowPlayoff"));
    EXPECT_FALSE(w->find("howplay"));
    ASSERT_TRUE(t.tap("CreditsBtn"));
    EXPECT_TRUE(w->find("credits"));
    ASSERT_TRUE(t.tap("CreditsOff"));
    EXPECT_FALSE(w->find("credits"));
    ASSERT_TRUE(t.tap("PolicyBtn"));
    EXPECT_EQ(t.platform.openedUrls(), std::vector<std::string>{"https://example.com/escape/privacy.html"});
    // Round brackets, for six zeros; {6, 0} would be a list of two. The six taps are SettingsBtn,
    // HowPlayBtn, HowPlayoff, CreditsBtn, CreditsOff and PolicyBtn.
    EXPECT_EQ(t.sounds(), (std::vector<int>(6, 0)));
}

}  // namespace
