// Tap routing: a blocking panel stops taps by point and by name alike, and a
// picture without a blocker does not.
#include <gtest/gtest.h>

#include "engine/ui/Blocker.h"
#include "engine/ui/HitTest.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class HitTesting : public ::testing::Test {
protected:
    void SetUp() override {
        tw.add("scenes/room.json", R"({"name": "room", "children": [
            {"name": "door", "rect": [100, 100, 200, 200], "components": [{"type": "Button"}]},
            {"name": "window", "rect": [400, 100, 200, 200], "components": [{"type": "Button"}]},
            {"name": "glass", "rect": [350, 50, 300, 300], "components": [{"type": "Picture", "color": "#ffffff80"}]},
            {"name": "panel", "rect": [0, 0, 360, 400], "components": [{"type": "Picture"}, {"type": "Blocker"}],
             "children": [{"name": "close", "rect": [10, 10, 50, 50], "components": [{"type": "Button"}]}]}]})");
        tw.make();
        tw->loadScene("room");
        tw->step(0.1);
    }
    Component* hitAt(float x, float y) { return hitTest(*tw, x, y).control; }
    SceneObject& object(const char* name) { return *tw->findAny(name); }
    testing_support::TestWorld tw;
};

TEST_F(HitTesting, ABlockingPanelHidesWhatLiesBelowItFromPointAndName) {
    EXPECT_EQ(hitAt(200, 200), nullptr);
    EXPECT_FALSE(tapPointFor(*tw, object("door")));
    // The panel's own button sits above it; the picture over the window does not block.
    EXPECT_EQ(hitAt(35, 35), object("close").components()[0].get());
    EXPECT_TRUE(tapPointFor(*tw, object("close")));
    EXPECT_EQ(hitAt(500, 200), object("window").components()[0].get());

    object("panel").setActive(false);
    EXPECT_EQ(hitAt(200, 200), object("door").components()[0].get());
    EXPECT_TRUE(tapPointFor(*tw, object("door")));
    EXPECT_FALSE(tapPointFor(*tw, object("close")));
}

TEST_F(HitTesting, APartlyCoveredControlIsReachedWhereItShows) {
    // Narrowed, the panel leaves the door's right edge free.
    object("panel").setSize({250, 400});
    auto point = tapPointFor(*tw, object("door"));
    ASSERT_TRUE(point);
    EXPECT_GE(point->x, 250);
    EXPECT_EQ(hitAt(point->x, point->y), object("door").components()[0].get());
}

TEST_F(HitTesting, ADisabledBlockerLetsTapsThrough) {
    object("panel").getComponent<Blocker>()->enabled_ = false;
    EXPECT_TRUE(tapPointFor(*tw, object("door")));
}

}  // namespace
