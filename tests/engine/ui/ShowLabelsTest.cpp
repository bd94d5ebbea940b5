// The "Show labels" assist: off by default, a tap turns it on and saves it
// with the settings, and a new switch shows the saved state.
#include <gtest/gtest.h>

#include "engine/ui/Picture.h"
#include "engine/ui/ShowLabels.h"
#include "tests/support/TestWorld.h"

using namespace engine;

// Taps the switch on and off in a scene whose button calls ShowLabels.OnToggle, and compares the
// stored preference with the picture shown. The scene is loaded twice over the same preferences,
// so the second load can learn the state only from what the first tap stored.
TEST(ShowLabels, TogglesTheSavedSettingAndShowsIt) {
    testing_support::TestWorld tw;
    tw.add("pictures/on.json", R"({"color": "#00ff00"})").add("pictures/off.json", R"({"color": "#808080"})");
    tw.add("scenes/settings.json", R"({"name": "settings", "children": [
        {"name": "labels", "rect": [0, 0, 100, 50], "components": [{"type": "Picture"},
         {"type": "ShowLabels", "onPicture": "pictures/on", "offPicture": "pictures/off"},
         {"type": "Button", "onTap": "ShowLabels.OnToggle"}]}]})");
    tw.make();
    ASSERT_TRUE(tw->loadScene("settings"));
    tw->step(1.0 / 60);
    // Looks the object up on each call, because loading the scene again replaces it and a kept
    // pointer would go stale.
    auto picture = [&] { return tw->findAny("labels")->getComponent<Picture>()->sprite().resource; };
    EXPECT_FALSE(ShowLabels::enabled(tw.prefs));
    EXPECT_EQ(picture(), "pictures/off");

    ASSERT_TRUE(tw.tap("labels"));
    EXPECT_TRUE(ShowLabels::enabled(tw.prefs));
    EXPECT_EQ(tw.prefs.getInt("labels"), 1);
    // One tap writes the store exactly once.
    EXPECT_EQ(tw.prefs.saveCount(), 1);
    EXPECT_EQ(picture(), "pictures/on");

    tw->loadScene("settings");
    tw->step(1.0 / 60);
    EXPECT_EQ(picture(), "pictures/on");
    ASSERT_TRUE(tw.tap("labels"));
    EXPECT_FALSE(ShowLabels::enabled(tw.prefs));
    EXPECT_EQ(picture(), "pictures/off");
}
