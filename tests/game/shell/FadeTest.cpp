// The fade overlays: FadeOutScreen loads the next top-level scene once it is
// opaque and stops taps while it runs; FadeInScreen uncovers and removes
// itself.
#include <gtest/gtest.h>

#include "game/shell/FadeInScreen.h"
#include "game/shell/FadeOutScreen.h"
#include "tests/support/GameWorld.h"

namespace {

// Both scenes put full-screen overlays among buttons that start a fade-out, and the tests advance
// simulated time while reading the overlay's alpha, its place among its siblings and the current
// scene. FadeOutScreen stays clear until OnStart, then turns opaque and loads sceneName;
// FadeInScreen starts opaque and removes itself. An overlay's speed is its duration in seconds: at
// 1.0 the alpha is about 0.5 after half a second.
const char* kFadeScene = R"({"name": "fade", "children": [
  {"name": "FadeOut", "rect": [0, 0, 720, 1280], "components": [
    {"type": "Picture", "color": "#336699"},
    {"type": "FadeOutScreen", "speed": 1.0, "sceneName": "next"}]},
  {"name": "Go", "rect": [100, 100, 200, 100], "components": [
    {"type": "Button", "onTap": {"call": "FadeOutScreen.OnStart", "target": "FadeOut"}}]},
  {"name": "Other", "rect": [400, 100, 200, 100], "components": [
    {"type": "Button", "onTap": {"call": "FadeOutScreen.OnStart", "target": "FadeOut"}}]}]})";

// FadeIn is listed first, below the other objects, so it has to move itself to the end to cover
// them. FadeOut is included so that a tap on Go has something to start.
const char* kFadeInScene = R"({"name": "fadein", "children": [
  {"name": "FadeIn", "rect": [0, 0, 720, 1280], "components": [
    {"type": "Picture", "color": "#102030"},
    {"type": "FadeInScreen", "speed": 0.5}]},
  {"name": "Go", "rect": [100, 100, 200, 100], "components": [
    {"type": "Button", "onTap": {"call": "FadeOutScreen.OnStart", "target": "FadeOut"}}]},
  {"name": "FadeOut", "rect": [0, 0, 720, 1280], "components": [
    {"type": "Picture", "color": "#000000"},
    {"type": "FadeOutScreen", "speed": 1.0, "sceneName": "next"}]}]})";

struct FadeTest : ::testing::Test {
    testing_support::GameWorld t;
    engine::World* w = nullptr;

    // Compares the pointer and not the text, so pass one of the two constants; anything but
    // kFadeScene loads "fadein". The "next" scene is added as well because a sceneName that
    // matches no top-level scene is reported as a content error.
    void load(const char* scene) {
        t.add("scenes/fade.json", kFadeScene).add("scenes/fadein.json", kFadeInScene).add("scenes/next.json",
                                                                                         R"({"name": "next"})");
        w = &t.make();
        ASSERT_TRUE(w->loadScene(scene == kFadeScene ? "fade" : "fadein"));
    }
    FadeOutScreen& fadeOut() { return *w->find("FadeOut")->getComponent<FadeOutScreen>(); }
    bool logHas(const std::string& part) const {
        for (auto& line : t.log.lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    engine::Color overlayColor(const std::string& name) {
        return w->find(name)->getComponent<engine::Picture>()->color();
    }
};

TEST_F(FadeTest, FadeOutLoadsItsSceneOnceOpaqueAndAStartAgainOnlyRestacks) {
    load(kFadeScene);
    w->step(1.0 / 60);
    EXPECT_FLOAT_EQ(overlayColor("FadeOut").a, 0);

    ASSERT_TRUE(t.tap("Go"));
    auto& root = *w->find("FadeOut")->parent();
    // The scene lists the overlay first; OnStart made it the last sibling.
    EXPECT_EQ(root.children().back()->name(), "FadeOut");
    w->advance(0.5);
    float halfway = overlayColor("FadeOut").a;
    // The tolerance leaves room for the frame or two that the tap itself may add to the half
    // second.
    EXPECT_NEAR(halfway, 0.5, 0.05);

    // Calling OnStart again neither restarts nor speeds up the fade.
    root.children().front()->moveLast();
    // Another object was just moved behind it in the list, so the overlay is no longer last and
    // the restacking can be seen. The alpha must stay exactly where it was.
    fadeOut().OnStart();
    EXPECT_EQ(root.children().back()->name(), "FadeOut");
    EXPECT_FLOAT_EQ(overlayColor("FadeOut").a, halfway);

    // 0.5 + 0.4 = 0.9 seconds is still short of the full second; the next 0.15 passes it.
    w->advance(0.4);
    EXPECT_EQ(w->sceneName(), "fade");
    w->advance(0.15);
    EXPECT_EQ(w->sceneName(), "next");
    EXPECT_EQ(w->sceneSwitches(), 2);  // the load of "fade", then exactly one switch
}

TEST_F(FadeTest, OverlayKeepsItsColourAndOnlyAlphaMoves) {
    load(kFadeScene);
    w->step(1.0 / 60);
    fadeOut().OnStart();
    w->advance(0.3);
    engine::Color c = overlayColor("FadeOut");
    EXPECT_NEAR(c.r, 0x33 / 255.0, 1e-3);
    EXPECT_NEAR(c.g, 0x66 / 255.0, 1e-3);
    EXPECT_NEAR(c.b, 0x99 / 255.0, 1e-3);
    // 0.3 of a one-second fade gives an alpha near 0.3; the lower bound only proves that the fade
    // is moving.
    EXPECT_GT(c.a, 0.25);
}

TEST_F(FadeTest, FadeOutNeverStartedStaysTransparentAndLetsTapsThrough) {
    load(kFadeScene);
    w->advance(5);
    EXPECT_FLOAT_EQ(overlayColor("FadeOut").a, 0);
    EXPECT_EQ(w->sceneName(), "fade");
    // The clear overlay covers the whole screen, so blocking before OnStart would make every
    // button below it unreachable.
    EXPECT_FALSE(fadeOut().blocksTaps());
}

TEST_F(FadeTest, TapsAreBlockedWhileAFadeOutRuns) {
    load(kFadeScene);
    w->step(1.0 / 60);
    // This tap still reaches its button and starts the fade; from then on both buttons are
    // refused, the one just used included.
    ASSERT_TRUE(t.tap("Other"));
    EXPECT_FALSE(t.tap("Go"));
    EXPECT_FALSE(t.tap("Other"));
}

TEST_F(FadeTest, TapInTheScenesFirstFrameStillStartsTheFade) {
    load(kFadeScene);
    ASSERT_TRUE(t.tap("Go"));  // this frame also runs the overlay's own start
    // If the overlay's own start reset it to clear and idle after OnStart had run, the scene would
    // never change.
    w->advance(1.1);
    EXPECT_EQ(w->sceneName(), "next");
}

TEST_F(FadeTest, FadeInCoversUntilGoneAfterItsSpeed) {
    load(kFadeInScene);
    auto& root = *w->find("FadeIn")->parent();
    EXPECT_EQ(root.children().back()->name(), "FadeIn");
    // Checked before any frame has run, so the new scene is never seen uncovered.
    EXPECT_FLOAT_EQ(overlayColor("FadeIn").a, 1);
    EXPECT_NEAR(overlayColor("FadeIn").b, 0x30 / 255.0, 1e-3);

    EXPECT_FALSE(t.tap("Go"));
    // Short of the 0.5 second duration, so the overlay must still exist and still stop taps.
    w->advance(0.4);
    ASSERT_TRUE(w->find("FadeIn"));
    EXPECT_FALSE(t.tap("Go"));
    // Brings the total to at least 0.52 seconds, just past the duration.
    w->advance(0.12);
    EXPECT_FALSE(w->findAny("FadeIn"));
    // The same button works once the overlay is gone. The fade-out it starts has only begun, so
    // the scene has not changed yet.
    EXPECT_TRUE(t.tap("Go"));
    EXPECT_EQ(w->sceneName(), "fadein");  // the fade-in itself never loads a scene
}

TEST_F(FadeTest, OverlayWithoutAPictureIsAContentError) {
    // Two mistakes in one scene: no Picture beside the overlay, and a sceneName that does not
    // exist. Each is logged on its own, and the scene loads all the same.
    t.add("scenes/bare.json", R"({"name": "bare", "children": [{"name": "FadeOut", "components": [
        {"type": "FadeOutScreen", "speed": 1.0, "sceneName": "nowhere"}]}]})");
    w = &t.make();
    ASSERT_TRUE(w->loadScene("bare"));
    EXPECT_TRUE(logHas("content error: FadeOutScreen on bare/FadeOut needs a Picture"));
    EXPECT_TRUE(logHas("content error: FadeOutScreen.sceneName names no top-level scene: \"nowhere\""));
    fadeOut().OnStart();
    w->advance(1.2);  // runs without a picture and stays put
    EXPECT_EQ(w->sceneName(), "bare");
}

}  // namespace
