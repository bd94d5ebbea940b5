// Tap routing: a blocking panel stops taps by point and by name alike, and a
// picture without a blocker does not; controls in scaled groups are hit
// where they are drawn.
#include <gtest/gtest.h>

#include "engine/ui/Blocker.h"
#include "engine/ui/CanvasTransform.h"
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

// Controls inside scaled and moved groups are found where they are drawn,
// whichever subtree the screen was walked through before them.
TEST(HitTestingNested, ControlsInScaledGroupsAreHitWhereTheyShow) {
    testing_support::TestWorld tw;
    tw.add("scenes/shelf.json", R"({"name": "shelf", "children": [
        {"name": "cabinet", "rect": [400, 600, 200, 200], "scale": [0.5, 0.5], "children": [
            {"name": "drawer", "rect": [0, 0, 200, 100], "children": [
                {"name": "lid", "rect": [20, 20, 40, 40], "components": [{"type": "Button"}]}]}]},
        {"name": "rug", "rect": [100, 900, 200, 100], "children": [
            {"name": "corner", "rect": [150, 50, 50, 50], "components": [{"type": "Button"}]}]}]})");
    tw.make();
    tw->loadScene("shelf");
    tw->step(0.1);
    const HitTester screen(*tw);
    for (const char* name : {"lid", "corner"}) {
        SCOPED_TRACE(name);
        SceneObject& control = *tw->findAny(name);
        const RectF drawn = canvasRect(control);
        const auto point = screen.tapPointFor(control);
        ASSERT_TRUE(point);
        EXPECT_FLOAT_EQ(point->x, drawn.x + drawn.w / 2);
        EXPECT_FLOAT_EQ(point->y, drawn.y + drawn.h / 2);
        EXPECT_EQ(screen.at(point->x, point->y).control, control.components()[0].get());
    }
    // The lid is drawn at half its size about the cabinet's centre, not
    // where it would lie at full size.
    const RectF lid = canvasRect(*tw->findAny("lid"));
    EXPECT_FLOAT_EQ(lid.x, 460);
    EXPECT_FLOAT_EQ(lid.w, 20);
    EXPECT_EQ(screen.at(425, 625).control, nullptr);
}

TEST_F(HitTesting, ADisabledBlockerLetsTapsThrough) {
    object("panel").getComponent<Blocker>()->enabled_ = false;
    EXPECT_TRUE(tapPointFor(*tw, object("door")));
}

}  // namespace
