// The simulated ad network: load latency and outcomes on the virtual clock,
// the blocking full-screen panel with its countdown and close button, the
// reward only for an ad watched to the end, banners at their place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/ui/AdPanel.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Ads are requested, shown, closed and destroyed on a simulated network while the test moves the
// world's clock forward in small frames. Requests and shows are taken up by the next frame, so a
// test steps once before it looks for a panel, and load times count from that frame. The fixture
// holds the network, the world attached to it and a list of event texts, which the handlers of a
// rewarded ad fill in the order of delivery. Further tests check where banners are placed and how
// the settings are read from the configuration.
constexpr double kFrame = 0.1;

class SimulatedAds : public ::testing::Test {
protected:
    void SetUp() override {
        ads.settings().loadSeconds = 1.0;
        ads.settings().adSeconds = 5.0;
        tw.make(&ads);
    }

    // Subscribes to every event of `ad`, recording "<event>[:detail]".
    void record(RewardedAd& ad) {
        // The handlers keep a pointer to the fixture and write to its list. A test may replace one
        // of them after this call, which also ends the recording of that event.
        ad.onLoaded = [this] { events.push_back("loaded"); };
        ad.onFailedToLoad = [this](const std::string& e) { events.push_back("failedToLoad:" + e); };
        ad.onOpening = [this] { events.push_back("opening"); };
        ad.onFailedToShow = [this](const std::string& m) { events.push_back("failedToShow:" + m); };
        // The amount is cut to a whole number, so a reward of 1.0 is recorded as
        // "reward:Reward:1".
        ad.onUserEarnedReward = [this](const std::string& type, double amount) {
            events.push_back("reward:" + type + ":" + std::to_string(int(amount)));
        };
        ad.onClosed = [this] { events.push_back("closed"); };
    }

    // Returns an ad that is ready to show, with its handlers attached. Relies on the load time of
    // 1 s from the setup and on settings that let the load succeed.
    std::shared_ptr<RewardedAd> loadedRewarded() {
        auto ad = ads.createRewarded("unit-r");
        record(*ad);
        ad->load({});
        // One frame takes up the request, and the latency of 1 s follows.
        tw->advance(1.0 + kFrame, kFrame);
        // Drops "loaded", so tests see only what happens from the show onwards.
        events.clear();
        return ad;
    }

    // Can be called only while a panel is open: without the object "AdStatus" there is nothing to
    // dereference.
    std::string status() const { return tw.world->findAny("AdStatus")->getComponent<Label>()->text_; }

    // Declared before the world, which is given its address, so that it is destroyed after the
    // world.
    SimulatedAdNetwork ads;
    testing_support::TestWorld tw;
    std::vector<std::string> events;
};

TEST_F(SimulatedAds, LoadCompletesAfterTheLatencyWithTheRequestRecorded) {
    auto ad = ads.createRewarded("unit-r");
    record(*ad);
    ad->load({{"SIMULATOR", "device-1"}});
    // The request is taken up in the first frame, at 0.1 s, and completes at 1.1 s. At 0.9 s it
    // must still be open; another 0.2 s brings the clock to 1.1 s.
    tw->advance(0.9, kFrame);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(events.empty());
    tw->advance(0.2, kFrame);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    ASSERT_EQ(ads.loads().size(), 1u);
    EXPECT_EQ(ads.loads()[0].adUnitId, "unit-r");
    EXPECT_EQ(ads.loads()[0].testDevices, (std::vector<std::string>{"SIMULATOR", "device-1"}));
}

// Each row sets all the switches anew, so nothing carries over from the row before. An ad that
// cannot be filled and an internal error are reported after the load time, a missing connection at
// once.
TEST_F(SimulatedAds, LoadFailures) {
    struct Case {
        const char* name;
        bool fill, failLoad, network;
        double failsAfter;
        const char* event;
    };
    const Case cases[] = {
        {"no fill", false, false, true, 1.0, "failedToLoad:No fill"},
        {"internal error", true, true, true, 1.0, "failedToLoad:Internal error"},
        {"network off fails at once", true, false, false, 0.0, "failedToLoad:Network error: no connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ads.settings().fill = c.fill;
        ads.settings().failLoad = c.failLoad;
        tw.platform.setNetworkReachable(c.network);
        auto ad = ads.createRewarded("unit-r");
        record(*ad);
        ad->load({});
        // This frame takes up the request. Without a network the failure must already arrive here;
        // in the other rows the list has to be empty still.
        tw->step(kFrame);
        if (c.failsAfter > 0) {
            EXPECT_TRUE(events.empty());
            tw->advance(c.failsAfter, kFrame);
        }
        EXPECT_EQ(events, (std::vector<std::string>{c.event}));
        EXPECT_FALSE(ad->isLoaded());
    }
}

TEST_F(SimulatedAds, RewardedWatchedToTheEndPaysThenClosesOnTheButton) {
    auto ad = loadedRewarded();
    ad->show();
    tw->step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"opening"}));
    // Showing uses the ad up: from here on it counts as not loaded, and it must be loaded again
    // for a second show.
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(ads.showingFullScreen());

    auto panel = tw->findAny("AdPanel");
    ASSERT_TRUE(panel);
    // The panel belongs to the overlay root and not to the scene, which puts it above the game.
    EXPECT_EQ(panel->parent(), &tw->overlayRoot());
    EXPECT_EQ(panel->child("AdMarker")->getComponent<Label>()->text_, kAdMarker);
    // The text says that 5 seconds are left. The countdown begins with the frame that opened the
    // panel.
    EXPECT_EQ(status(), "残り 5 秒");

    // After 4 of the 5 seconds there is no reward yet; the next second completes the ad and pays
    // it.
    tw->advance(4.0, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"opening"}));
    tw->advance(1.0, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward:Reward:1"}));
    // The text says that the reward has been earned.
    EXPECT_EQ(status(), "報酬を獲得しました");
    // The reward is paid once, however long the panel stays open.
    tw->advance(2.0, kFrame);
    // The panel does not close by itself at the end of the countdown. The tap alone delivers
    // "closed" and removes the panel; no further step is taken before the checks.
    ASSERT_TRUE(tw.tap("AdClose"));
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward:Reward:1", "closed"}));
    EXPECT_FALSE(tw->findAny("AdPanel"));
    EXPECT_FALSE(ads.showingFullScreen());
    EXPECT_EQ(ads.showCount(AdKind::Rewarded), 1u);

    // Loaded and shown again, it counts down from the start once more.
    ad->load({});
    tw->advance(1.0 + kFrame, kFrame);
    ad->show();
    tw->step(kFrame);
    EXPECT_EQ(status(), "残り 5 秒");
    // 2 of the 5 seconds pass, so 3 are left. A countdown carried over from the first show would
    // give another number.
    tw->advance(2.0, kFrame);
    EXPECT_EQ(status(), "残り 3 秒");
}

TEST_F(SimulatedAds, ClosingEarlyPaysNothing) {
    auto ad = loadedRewarded();
    ad->show();
    // The first frame opens the panel, so about 4.8 s of the 5 s ad have been shown when it is
    // closed.
    tw->advance(4.9, kFrame);
    ASSERT_TRUE(tw.tap("AdClose"));
    // Goes well past the moment at which the reward would have been due, to show that closing
    // ended the countdown.
    tw->advance(3.0, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(SimulatedAds, TheFullScreenPanelBlocksTheGameBelow) {
    // The hotspot covers the whole canvas of 720 by 1280, so a tap on it can be stopped only by
    // something lying above it.
    tw.add("scenes/game.json", R"({"name":"game","children":[
        {"name":"hotspot","rect":[0,0,720,1280],"components":[{"type":"Button"}]}]})");
    tw->loadScene("game");
    auto ad = loadedRewarded();
    // Proves that the hotspot takes taps before the ad is shown; without this, the refused tap
    // below would show nothing.
    ASSERT_TRUE(tw.tap("hotspot"));
    ad->show();
    tw->step(kFrame);
    EXPECT_FALSE(tw.tap("hotspot"));
    // The middle of the canvas. No control may be found there: neither the hotspot underneath nor
    // one of the panel's own.
    Hit hit = hitTest(*tw, 360, 640);
    EXPECT_EQ(hit.control, nullptr);
}

// Both failures are reported through the event in the next frame, not by the call to show itself.
TEST_F(SimulatedAds, ShowFailures) {
    auto notLoaded = ads.createRewarded("unit-r");
    record(*notLoaded);
    notLoaded->show();
    tw->step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"failedToShow:The ad is not loaded"}));

    ads.settings().failShow = true;
    auto ad = loadedRewarded();
    ad->show();
    tw->step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"failedToShow:Internal error"}));
    // A show that fails also uses the ad up, and leaves no panel behind.
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_FALSE(tw->findAny("AdPanel"));
}

TEST_F(SimulatedAds, AHandlerMayDropItsOwnAdWhileItIsDelivered) {
    auto ad = loadedRewarded();
    std::shared_ptr<RewardedAd> next;
    // Replaces the recording handler, so this one adds "closed" itself. The assignment releases
    // the test's hold on the ad whose handler is running. The network has to keep that ad alive
    // until the handler returns; otherwise the captured references used in the following lines
    // would already be destroyed.
    ad->onClosed = [&] {
        ad = ads.createRewarded("unit-r");  // the closed ad's last owner goes away here
        next = ad;
        events.push_back("closed");
    };
    ad->show();
    tw->step(kFrame);
    ASSERT_TRUE(tw.tap("AdClose"));
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(next);
}

// An interstitial has no reward, so closing it is the event that counts. The second half destroys
// a loaded ad: it is then no longer loaded, and showing it opens no panel.
TEST_F(SimulatedAds, InterstitialShowsClosesAndCanBeDestroyed) {
    auto ad = ads.createInterstitial("unit-i");
    int closed = 0;
    ad->onClosed = [&] { ++closed; };
    ad->load({});
    tw->advance(1.1, kFrame);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    tw->step(kFrame);
    ASSERT_TRUE(tw->findAny("AdPanel"));
    ASSERT_TRUE(tw.tap("AdClose"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.showCount(AdKind::Interstitial), 1u);

    ad->load({});
    tw->advance(1.1, kFrame);
    ad->destroy();
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    tw->step(kFrame);
    EXPECT_FALSE(tw->findAny("AdPanel"));
}

// Both banners ask for the bottom and are told apart by their size. The live list gives them in
// the order in which they were created here.
TEST_F(SimulatedAds, BannersTakeTheirPlaceOnceLoadedAndGoWhenDestroyed) {
    auto bottom = ads.createBanner("unit-b", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    auto medium = ads.createBanner("unit-b", BannerSize::MediumRectangle, AdPosition::Bottom);
    bottom->load({});
    medium->load({});
    // The requests have been taken up, but the latency is still running, so no banner may be on
    // screen.
    tw->step(kFrame);
    EXPECT_TRUE(ads.liveBanners().empty());
    tw->advance(1.0, kFrame);
    auto live = ads.liveBanners();
    ASSERT_EQ(live.size(), 2u);
    RectF a = canvasRect(*live[0].panel), b = canvasRect(*live[1].panel);
    EXPECT_EQ(live[0].panel->parent(), &tw->overlayRoot());
    EXPECT_FLOAT_EQ(a.x, 0);
    EXPECT_FLOAT_EQ(a.w, 720);
    EXPECT_FLOAT_EQ(a.y + a.h, 1280);
    // The rectangle is 300 by 250 and centred on the bottom edge: (720 - 300) / 2 = 210 and 1280 -
    // 250 = 1030. The full-width banner starts at 0 and ends at 1280.
    EXPECT_FLOAT_EQ(b.x, 210);
    EXPECT_FLOAT_EQ(b.y, 1030);
    EXPECT_FLOAT_EQ(b.w, 300);
    EXPECT_FLOAT_EQ(b.h, 250);
    EXPECT_EQ(live[0].panel->child("AdMarker")->getComponent<Label>()->text_, kAdMarker);

    // Kept to see the panel itself go: the reference turns empty once its object is destroyed,
    // which happens by the end of the next frame.
    Ref<SceneObject> mediumPanel = live[1].panel;
    medium->destroy();
    tw->step(kFrame);
    EXPECT_FALSE(mediumPanel);
    ASSERT_EQ(ads.liveBanners().size(), 1u);
    EXPECT_EQ(ads.liveBanners()[0].size, BannerSize::AdaptiveFullWidth);
}

// Panel and rectangle have drawings of their own, while the full-width banner is left without one,
// so the settings must not be mixed up between the kinds.
TEST_F(SimulatedAds, PanelsShowTheirConfiguredDrawingsAndAPlainColourWithout) {
    ads.settings().panelImage = "art/ui/ad_panel";
    ads.settings().rectangleImage = "art/ui/ad_rectangle";
    auto bottom = ads.createBanner("unit-b", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    auto medium = ads.createBanner("unit-b", BannerSize::MediumRectangle, AdPosition::Bottom);
    bottom->load({});
    medium->load({});
    // The time spent loading this ad also completes the two banners requested before it, so they
    // need no wait of their own.
    auto ad = loadedRewarded();
    ad->show();
    tw->step(kFrame);
    auto picture = [](const Ref<SceneObject>& o) { return o->getComponent<Picture>(); };
    auto live = ads.liveBanners();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(picture(live[0].panel)->image_, "");  // no banner image configured
    EXPECT_EQ(picture(live[1].panel)->image_, "art/ui/ad_rectangle");
    Ref<SceneObject> panel = tw->findAny("AdPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(picture(panel)->image_, "art/ui/ad_panel");
    EXPECT_FLOAT_EQ(picture(panel)->color_.a, 1);  // a drawing is shown as drawn, untinted
    EXPECT_TRUE(panel->child("AdMarker"));  // the words stay Labels over the drawing
}

// Giving up the handle is not the same as calling destroy: the network itself keeps a live banner
// on screen.
TEST_F(SimulatedAds, ABannerDroppedWithoutDestroyStaysOnScreen) {
    auto banner = ads.createBanner("unit-b", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    banner->load({});
    tw->advance(1.1, kFrame);
    banner.reset();
    tw->step(kFrame);
    EXPECT_EQ(ads.liveBanners().size(), 1u);
}

TEST_F(SimulatedAds, AdsOfAnEndedWorldStayOutOfTheNextOne) {
    auto banner = ads.createBanner("unit-b", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    banner->load({});
    // Stops halfway through the load of 1 s, so the request is still open when the world is
    // replaced.
    tw->advance(0.5, kFrame);
    tw.make(&ads);  // a restarted session on the same network
    // Long enough for the old request to have completed if it had been carried over. The banner
    // handle is still held, so its absence is not due to being dropped.
    tw->advance(2.0, kFrame);
    EXPECT_TRUE(ads.liveBanners().empty());
    EXPECT_FALSE(tw->findAny("AdBanner"));
}

TEST_F(SimulatedAds, BannerFailingToLoadIsAbsent) {
    // Set before the request, so the load fails. The 2 s that follow exceed the load time, and a
    // late banner would be seen.
    tw.platform.setNetworkReachable(false);
    auto banner = ads.createBanner("unit-b", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    banner->load({});
    tw->advance(2.0, kFrame);
    EXPECT_TRUE(ads.liveBanners().empty());
    EXPECT_FALSE(tw->findAny("AdBanner"));
}

// One configuration mixes good and bad values. The good ones must still be read, and the three bad
// ones must all be named in the same error text.
TEST(AdSimulationConfig, ReadsTheSimulationKeysAndNamesBadOnes) {
    testing_support::TestWorld tw;
    tw.add("config.json", R"({"ads":{"simulation":{"loadSeconds":2.5,"fill":false,"failShow":true,
        "adSeconds":-1,"failLoad":"yes","rewardType":"coins","rewardAmount":10,
        "panelImage":"art/ui/ad_panel","bannerImage":3}}})");
    tw.make();
    std::string error;
    AdSimulation s = AdSimulation::fromConfig(tw->config(), error);
    EXPECT_DOUBLE_EQ(s.loadSeconds, 2.5);
    EXPECT_FALSE(s.fill);
    EXPECT_TRUE(s.failShow);
    EXPECT_EQ(s.rewardType, "coins");
    EXPECT_DOUBLE_EQ(s.rewardAmount, 10);
    EXPECT_EQ(s.panelImage, "art/ui/ad_panel");
    // Bad values keep their defaults and are named.
    EXPECT_EQ(s.bannerImage, "");
    EXPECT_NE(error.find("ads.simulation.bannerImage must be a text"), std::string::npos) << error;
    // Compared with a default-constructed object and not with a number, so the test stays right if
    // the default changes.
    EXPECT_DOUBLE_EQ(s.adSeconds, AdSimulation{}.adSeconds);
    EXPECT_FALSE(s.failLoad);
    EXPECT_NE(error.find("ads.simulation.adSeconds must not be negative"), std::string::npos) << error;
    EXPECT_NE(error.find("ads.simulation.failLoad must be true or false"), std::string::npos) << error;
}

TEST(AdSimulationConfig, TheShippedConfigurationIsValid) {
    testing_support::TestWorld tw;
    std::string readError;
    auto content = ResourceIndex::fromDirectory(ESCAPE_CONTENT, readError);
    // Found under its name without the extension but added as config.json. It goes in before the
    // world is made, as the world is what hands out the configuration.
    tw.add("config.json", *content.find("config"));
    tw.make();
    std::string error;
    AdSimulation::fromConfig(tw->config(), error);
    // An empty error means that no simulation key in the real configuration was refused.
    EXPECT_EQ(error, "");
}

}  // namespace
