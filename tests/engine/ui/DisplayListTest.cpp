// The display list: what the active tree shows, in drawing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/DisplayList.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/ShowLabels.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Names the drawn objects in order. Neighbouring commands of one object, such as a shape and its
// caption, count once. An object drawn again after another would be listed twice, so a wrongly
// split drawing order still shows.
std::vector<std::string> drawnObjects(const World& world, PictureLibrary& pictures) {
    std::vector<std::string> out;
    for (auto& c : buildDisplayList(world, pictures, approximateTextWidth).commands)
        if (out.empty() || out.back() != c.object) out.push_back(c.object);
    return out;
}

// A parent is drawn before its children, and a whole subtree before the next sibling, so the badge
// comes between "back" and "middle". The inactive object adds nothing.
TEST(DisplayList, FollowsSiblingOrderAndMoveLast) {
    testing_support::TestWorld tw;
    tw.add("scenes/stack.json", R"({"name": "stack", "children": [
        {"name": "back", "components": [{"type": "Picture"}],
         "children": [{"name": "badge", "rect": [0, 0, 10, 10], "components": [{"type": "Picture"}]}]},
        {"name": "middle", "components": [{"type": "Picture"}]},
        {"name": "hidden", "active": false, "components": [{"type": "Picture"}]},
        {"name": "front", "components": [{"type": "Label", "text": "front"}]}]})");
    tw.make();
    tw->loadScene("stack");
    PictureLibrary pictures(tw.resources);
    EXPECT_EQ(drawnObjects(*tw, pictures),
              (std::vector<std::string>{"stack/back", "stack/back/badge", "stack/middle", "stack/front"}));

    // Only the place among siblings changes: the badge travels with its parent, and both are now
    // drawn over "front".
    tw->findAny("back")->moveLast();
    EXPECT_EQ(drawnObjects(*tw, pictures),
              (std::vector<std::string>{"stack/middle", "stack/front", "stack/back", "stack/back/badge"}));
}

// The scene sets only the sprite name, so the circle and its colour must come from the picture
// resource in the fixture pack. Its caption becomes a second command, after the shape, while the
// preference is 1.
TEST(DisplayList, APictureResourceGivesColourShapeAndCaptionDrawnOnlyWithTheAssist) {
    testing_support::TestWorld tw;
    tw.addFixtures("cli");
    tw.add("scenes/one.json", R"({"name": "one", "children": [
        {"name": "logo", "rect": [0, 0, 400, 400], "components": [{"type": "Picture", "sprite": "pictures/logo"}]}]})");
    tw.make();
    tw->loadScene("one");
    PictureLibrary pictures(tw.resources);
    auto list = buildDisplayList(*tw, pictures, approximateTextWidth);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].shape, "circle");
    EXPECT_EQ(list.commands[0].color, (Color{1, 0.8f, 0, 1}));

    // The world isn't stepped between the lists: the preference is read while a list is built, so
    // a change shows in the very next one.
    tw.prefs.setInt(ShowLabels::kKey, 1);
    list = buildDisplayList(*tw, pictures, approximateTextWidth);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].text, "脱出");
    tw.prefs.setInt(ShowLabels::kKey, 0);
    EXPECT_EQ(buildDisplayList(*tw, pictures, approximateTextWidth).commands.size(), 1u);
}

TEST(DisplayList, ATappedButtonLightsUpBrieflyAndTheLightFades) {
    testing_support::TestWorld tw;
    tw.add("scenes/one.json", R"({"name": "one", "children": [
        {"name": "door", "rect": [0, 0, 100, 100], "components": [{"type": "Picture"}, {"type": "Button"}]}]})");
    tw.make();
    tw->loadScene("one");
    PictureLibrary pictures(tw.resources);
    // Collects the opacity of the "round" commands, which is how the tap light is told from the
    // door's own picture. The world is captured by reference and the list built anew, so each call
    // shows the present moment.
    auto lights = [&] {
        std::vector<float> alphas;
        for (auto& c : buildDisplayList(*tw, pictures, approximateTextWidth).commands)
            if (c.shape == "round") alphas.push_back(c.color.a);
        return alphas;
    };
    // This also proves that the door's picture isn't itself "round"; otherwise the counts below
    // would include it.
    EXPECT_EQ(lights(), std::vector<float>{});
    ASSERT_TRUE(tw.tap("door", 0.05));
    auto first = lights();
    ASSERT_EQ(first.size(), 1u);
    // The light is still there after this step but fainter, and gone after the second one, so it
    // ends within 0.2 seconds of the first look.
    tw->step(0.1);
    auto later = lights();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_LT(later[0], first[0]);
    tw->step(0.1);
    EXPECT_EQ(lights(), std::vector<float>{});
}

// The four objects cover an image with its own colour, an image overruled by the sprite's, an
// image with zero opacity, and a plain colour without an image.
TEST(DisplayList, AnImageReplacesShapeAndCaptionTintedByTheColour) {
    testing_support::TestWorld tw;
    tw.add("pictures/gate.json", R"({"color": "#808080", "caption": "門", "image": "art/niwa/gate"})");
    tw.add("scenes/one.json", R"({"name": "one", "children": [
        {"name": "own", "rect": [0, 0, 100, 50],
         "components": [{"type": "Picture", "image": "art/kit/snow", "color": [1, 0.5, 1, 0.25], "caption": "雪"}]},
        {"name": "sprite", "rect": [0, 0, 100, 50],
         "components": [{"type": "Picture", "image": "art/kit/snow", "sprite": "pictures/gate"}]},
        {"name": "faded", "components": [{"type": "Picture", "image": "art/kit/snow", "color": [1, 1, 1, 0]}]},
        {"name": "greybox", "components": [{"type": "Picture", "color": "#ff0000"}]}]})");
    tw.make();
    tw->loadScene("one");
    PictureLibrary pictures(tw.resources);
    auto list = buildDisplayList(*tw, pictures, approximateTextWidth);
    // Three commands from four objects: "faded" has opacity 0 and is left out altogether. The
    // indexes below rely on this count, hence the ASSERT.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Image);
    EXPECT_EQ(list.commands[0].image, "art/kit/snow");
    EXPECT_EQ(list.commands[0].color, (Color{1, 0.5f, 1, 0.25f}));
    EXPECT_EQ(list.commands[0].rect.w, 100);
    // The sprite's image wins: code swaps sprites to change what is shown.
    EXPECT_EQ(list.commands[1].image, "art/niwa/gate");
    // The resource's grey #808080 doesn't tint its image. The component sets no colour of its own,
    // so the image is drawn in plain white, that is, unchanged.
    EXPECT_EQ(list.commands[1].color, (Color{1, 1, 1, 1}));
    // With no image to draw, the picture falls back to a filled shape. Its index 2 shows that
    // nothing was emitted for "faded" before it.
    EXPECT_EQ(list.commands[2].kind, DrawCommand::Kind::Fill);
    EXPECT_EQ(list.commands[2].object, "one/greybox");
}

}  // namespace
