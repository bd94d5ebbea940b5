// The ending screen: its closing sound, the way home (banner removed,
// interstitial asked for, fade to the title) and the configured web pages.
#include <gtest/gtest.h>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/shell/AdMobManager.h"
#include "tests/support/GameWorld.h"

namespace {

// toEnding starts the game with simulated ads, adds an AdMobManager and loads the ending scene,
// whose first frame plays the closing sound. The tests then tap the screen's buttons and read the
// sounds, banners, opened pages and current scene. Fixtures have to be added before toEnding,
// since it loads the scene they provide.
struct EndTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::SimulatedAdNetwork ads;
    engine::World* w = nullptr;

    void toEnding() {
        w = &t.start("ja", &ads);
        // Created by hand before the ending is loaded. The tests use AdMobManager::instance after
        // that load, so the manager has to outlive the change of scene.
        engine::Ref<engine::SceneObject> manager = w->createObject("AdMobManager", w->sceneRoot());
        w->addComponent(*manager, "AdMobManager");
        ASSERT_TRUE(w->loadScene("ending"));
        w->step(1.0 / 60);
    }
};

TEST_F(EndTest, PlaysTheClosingSoundAndHomeRemovesTheBannerAndFadesToTheTitle) {
    t.addFixtures("screens");
    toEnding();
    EXPECT_EQ(t.sounds(), std::vector<int>{20});
    AdMobManager::instance->RequestBanner();
    // Gives the banner time to load, so that there is one for Home to remove.
    w->advance(1.1);
    ASSERT_EQ(ads.liveBanners().size(), 1u);

    ASSERT_TRUE(t.tap("HomeBtn"));
    // 20 is the closing sound and 0 the one the button tap adds.
    EXPECT_EQ(t.sounds(), (std::vector<int>{20, 0}));
    // No interstitial was requested in this test, so the wish to show one stays pending.
    EXPECT_TRUE(AdMobManager::instance->show);
    w->step(1.0 / 60);
    EXPECT_TRUE(ads.liveBanners().empty());
    w->advance(1.1);
    EXPECT_EQ(w->sceneName(), "title");
}

TEST_F(EndTest, StoreButtonsOpenTheConfiguredPagesAndLeaveTheScreenAsItIs) {
    t.addFixtures("screens");
    toEnding();
    ASSERT_TRUE(t.tap("ReviewBtn"));
    ASSERT_TRUE(t.tap("OtherGamesBtn"));
    EXPECT_EQ(t.platform.openedUrls(), (std::vector<std::string>{"https://store.example/app/escape",
                                                                 "https://store.example/developer/example-games"}));
    EXPECT_EQ(t.sounds(), (std::vector<int>{20, 0, 0}));
    // Longer than the 1.1 seconds the way home needs, so a fade started by either button would
    // have changed the scene by now.
    w->advance(2);
    EXPECT_EQ(w->sceneName(), "ending");
    EXPECT_FALSE(t.platform.openUrl("https://elsewhere.example/", t.log));
}

TEST_F(EndTest, APageMissingOrUnsetInTheConfigurationIsRefused) {
    // The first round leaves the "review" key out and the second sets it to an empty text; both
    // must end in the same message.
    for (const char* review : {"", R"("review": "", )"}) {
        SCOPED_TRACE(review);
        testing_support::GameWorld fresh;
        fresh.addFixtures("screens");
        fresh.add("config.json",
                  std::string(R"({"urls": {)") + review + R"("otherApps": "https://store.example/developer/example-games"}})");
        w = &fresh.start("ja", &ads);
        ASSERT_TRUE(w->loadScene("ending"));
        w->step(1.0 / 60);
        ASSERT_TRUE(fresh.tap("ReviewBtn"));
        EXPECT_TRUE(fresh.platform.openedUrls().empty());
        EXPECT_TRUE(fresh.log.contains("no address is set for urls.review in config.json: nothing to open"));
        ASSERT_TRUE(fresh.tap("OtherGamesBtn"));
        // Only the page without an address is refused; the other button still opens its own.
        EXPECT_EQ(fresh.platform.openedUrls().size(), 1u);
    }
}

}  // namespace
