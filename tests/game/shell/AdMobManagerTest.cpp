// The banner and interstitial manager: one live instance across scenes, the
// configured identifiers and test devices, the banner swap around the
// settings window, and the interstitial shown once on request when loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/shell/AdMobManager.h"
#include "tests/support/GameWorld.h"

using engine::AdKind;
using engine::BannerSize;

namespace {

// SetUp starts a game on a simulated ad network, loads the "admob" scene and runs one frame, after
// which AdMobManager::instance is set. The tests call the manager's operations by name through the
// world, advance the clock past the load time and read what the network recorded: loads, live
// banners and shows. All waiting is simulated time, so the results depend on the seconds advanced
// and not on the machine.
class AdMobManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw.addFixtures("hints");
        // The waits below are chosen around this second: 0.9 ends before an ad has loaded, 1.1
        // after.
        ads.settings().loadSeconds = 1.0;
        gw.start("ja", &ads);
        gw->loadScene("admob");
        gw->step(kFrame);
        ASSERT_TRUE(AdMobManager::instance);
    }
    // Dereferences without a check; the fatal assertion in SetUp keeps a test body from running
    // when there is no instance.
    AdMobManager& manager() { return *AdMobManager::instance; }
    void call(const std::string& op) { gw->call(manager(), op); }
    std::vector<BannerSize> banners() const {
        std::vector<BannerSize> out;
        for (auto& b : ads.liveBanners()) out.push_back(b.size);
        return out;
    }

    static constexpr double kFrame = 1.0 / 60.0;
    // Declared before gw so that it is destroyed after it, since the world holds a pointer to this
    // network.
    engine::SimulatedAdNetwork ads;
    testing_support::GameWorld gw;
};

TEST_F(AdMobManagerTest, TheFirstManagerStaysAcrossLoadsAndLaterCopiesRemoveThemselves) {
    AdMobManager* first = AdMobManager::instance.get();
    // Being under keptRoot and not the scene's root is what lets the manager survive the second
    // loadScene.
    EXPECT_EQ(first->object().parent(), &gw->keptRoot());
    gw->loadScene("admob");
    gw->step(kFrame);
    EXPECT_EQ(AdMobManager::instance.get(), first);
    int managers = 0;
    // Adds one for each active object carrying the component. The frame stepped before gives the
    // later copy time to remove itself.
    gw->forEachActive([&](engine::SceneObject& o) { managers += bool(o.getComponent<AdMobManager>()); });
    EXPECT_EQ(managers, 1);

    // Destroying the world has to clear the static instance too, or it would refer to a dead
    // manager in the next world.
    gw.world.reset();
    EXPECT_FALSE(AdMobManager::instance);
}

TEST_F(AdMobManagerTest, IdentifiersComeFromTheConfiguration) {
    EXPECT_EQ(manager().android_BannerID, "test-banner");
    EXPECT_EQ(manager().android_InterstitialID, "test-interstitial");
    EXPECT_EQ(manager().iOS_BannerID, "");
    EXPECT_EQ(manager().iOS_InterstitianID, "");
    EXPECT_EQ(manager().deviceID1, "device-1");
    EXPECT_EQ(manager().deviceID4, "");
}

TEST_F(AdMobManagerTest, EveryRequestListsTheSimulatorThenTheFourTestDevices) {
    call("RequestBanner");
    call("RequestBanner2");
    call("RequestInterstitial");
    gw->step(kFrame);
    ASSERT_EQ(ads.loads().size(), 3u);
    const std::vector<std::string> devices = {"SIMULATOR", "device-1", "", "", ""};
    for (auto& load : ads.loads()) EXPECT_EQ(load.testDevices, devices);
    EXPECT_EQ(ads.loads()[0].adUnitId, "test-banner");
    // Both banner kinds use the same ad unit and differ only in size.
    EXPECT_EQ(ads.loads()[1].adUnitId, "test-banner");
    EXPECT_EQ(ads.loads()[2].adUnitId, "test-interstitial");
}

TEST_F(AdMobManagerTest, TheSettingsWindowSwapsTheBottomBannerForTheMediumRectangle) {
    call("RequestBanner");
    gw->advance(1.1);
    EXPECT_EQ(banners(), std::vector<BannerSize>{BannerSize::AdaptiveFullWidth});

    // The second round shows that the swap leaves nothing behind that would block or double a
    // later one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        call("DestroyBanner");  // opening the settings window
        call("RequestBanner2");
        gw->advance(1.1);
        EXPECT_EQ(banners(), std::vector<BannerSize>{BannerSize::MediumRectangle});
        call("DestroyBanner2");  // closing it
        call("RequestBanner");
        gw->advance(1.1);
        EXPECT_EQ(banners(), std::vector<BannerSize>{BannerSize::AdaptiveFullWidth});
    }
    // One load before the loop and two in each of the two rounds: 1 + 2 * 2 = 5.
    EXPECT_EQ(ads.loadCount(AdKind::Banner), 5u);
}

TEST_F(AdMobManagerTest, ANewBottomBannerReplacesTheOldOne) {
    call("RequestBanner");
    gw->advance(1.1);
    // There is no DestroyBanner in between, so RequestBanner itself must drop the old banner or
    // two would be live.
    call("RequestBanner");
    gw->advance(1.1);
    EXPECT_EQ(banners(), std::vector<BannerSize>{BannerSize::AdaptiveFullWidth});
}

TEST_F(AdMobManagerTest, ViewInterstitialTwiceBeforeLoadingShowsOneInterstitialOnce) {
    call("RequestInterstitial");
    call("ViewInterstitial");
    call("ViewInterstitial");
    gw->advance(0.9);
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 0u);
    // Both calls only set this one flag while the ad loads, which is why two requests lead to a
    // single show.
    EXPECT_TRUE(manager().show);
    // Now 1.1 seconds in, the load is complete; the pending request is served and the flag
    // cleared.
    gw->advance(0.2);
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 1u);
    EXPECT_FALSE(manager().show);
    ASSERT_TRUE(gw.tap("AdClose"));

    // Closing destroys it and requests the next one at once, which is not shown.
    gw->advance(3.0);
    EXPECT_EQ(ads.loadCount(AdKind::Interstitial), 2u);
    EXPECT_TRUE(manager().interstitialAd->isLoaded());
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 1u);
    EXPECT_FALSE(gw->findAny("AdPanel"));
}

TEST_F(AdMobManagerTest, AnInterstitialThatNeverLoadsKeepsTheRequestPending) {
    ads.settings().fill = false;
    call("RequestInterstitial");
    call("ViewInterstitial");
    gw->advance(10.0);
    // Still one load after ten seconds: the manager does not retry by itself when no ad arrives.
    EXPECT_EQ(ads.loadCount(AdKind::Interstitial), 1u);
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 0u);
    EXPECT_TRUE(manager().show);
}

}  // namespace
