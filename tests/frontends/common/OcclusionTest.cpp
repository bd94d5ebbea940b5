// What of a drawing shows under what is drawn after it: hidden under an
// opaque picture of the same place, seen through a dimming, past a frame and
// around a smaller thing; what was drawn before it never hides it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "engine/ui/DisplayList.h"
#include "frontends/common/ArtCoverage.h"
#include "frontends/common/Occlusion.h"

namespace {

// Each test builds a list of drawings over small SVG pictures and asks, by object name, whether a
// drawing still shows. Position in the list is the drawing order, so a later command can cover an
// earlier one. The pictures go into a resource index, the coverage reads their painted areas from
// it, and the occlusion combines that with the list. The helpers set only the fields these cases
// need, and the picture names they take must match those in the index, without ".svg".
std::string svg(const std::string& body) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)svg" + body + "</svg>";
}

// The pictures differ in where they paint and how strongly. An opacity of 0.55 lets 0.45 of what
// is beneath through, and 0.85 lets 0.15 through.
engine::ResourceIndex art() {
    engine::ResourceIndex r;
    r.add("art/t/block.svg", svg(R"svg(<rect width="100" height="100" fill="#3f7fae"/>)svg"));
    r.add("art/t/dim.svg", svg(R"svg(<rect width="100" height="100" fill="#0b1020" opacity="0.55"/>)svg"));
    r.add("art/t/dark.svg", svg(R"svg(<rect width="100" height="100" fill="#0b1020" opacity="0.85"/>)svg"));
    // The stroke is centred on the edge, so 6 of its 12 units fall inside the box. The clear
    // middle is 88 by 88, about 77% of the area.
    r.add("art/t/frame.svg", svg(R"svg(<rect x="0" y="0" width="100" height="100" fill="none" stroke="#5e4630" stroke-width="12"/>)svg"));
    // A radius of 30 paints about 2827 of the 10000 square units, so some 28% of the box.
    r.add("art/t/spot.svg", svg(R"svg(<circle cx="50" cy="50" r="30" fill="#ffffff"/>)svg"));
    return r;
}

// The alpha fades the whole picture, on top of any opacity in the art itself.
engine::DrawCommand image(const std::string& object, const std::string& image, engine::RectF rect, float alpha = 1) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Image;
    c.object = object;
    c.image = image;
    c.rect = rect;
    c.color = {1, 1, 1, alpha};
    return c;
}

// The colour stays at its default, which the greybox case below relies on being opaque.
engine::DrawCommand fill(const std::string& object, engine::RectF rect, const std::string& shape = "rect") {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Fill;
    c.object = object;
    c.shape = shape;
    c.rect = rect;
    return c;
}

engine::DrawCommand text(const std::string& object, const std::string& words, engine::RectF rect) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    c.object = object;
    c.text = words;
    c.size = 28;
    c.align = "center";
    c.rect = rect;
    return c;
}

TEST(Occlusion, APictureShowsUnlessWhatIsDrawnOverItHidesIt) {
    const engine::RectF place{100, 100, 200, 200};
    struct Case {
        const char* what;
        std::vector<engine::DrawCommand> above;  // drawn after "bed"
        bool hidden;
    };
    // Hidden does not mean fully covered. The dark leaves 0.15 of the bed and three dimmings leave
    // 0.45 x 0.45 x 0.45, about 0.09, and both count as hidden, while a single dimming leaves 0.45
    // and does not. The picture beside the bed starts at x 300, just where the bed ends, so
    // touching edges are no overlap.
    const Case cases[] = {
        {"nothing over it", {}, false},
        {"an opaque picture of the same place", {image("water", "art/t/block", place)}, true},
        {"a larger opaque picture", {image("water", "art/t/block", {50, 50, 400, 400})}, true},
        {"the same picture faded by its colour", {image("water", "art/t/block", place, 0.5f)}, false},
        {"a translucent dimming", {image("dim", "art/t/dim", {0, 0, 720, 920})}, false},
        {"the dark of an unlit corner", {image("dark", "art/t/dark", place)}, true},
        {"three dimmings together",
         {image("dim", "art/t/dim", place), image("dim2", "art/t/dim", place), image("dim3", "art/t/dim", place)},
         true},
        {"a frame round it", {image("frame", "art/t/frame", place)}, false},
        {"a smaller thing in its middle", {image("spot", "art/t/spot", place)}, false},
        {"an opaque greybox shape", {fill("panel", place)}, true},
        {"a picture beside it", {image("water", "art/t/block", {300, 100, 200, 200})}, false},
        {"words drawn over it", {text("label", "Riverbed", place)}, false},
    };
    engine::ResourceIndex resources = art();
    for (const Case& c : cases) {
        engine::DisplayList list;
        list.commands.push_back(image("bed", "art/t/block", place));
        list.commands.insert(list.commands.end(), c.above.begin(), c.above.end());
        frontend::ArtCoverage coverage(resources);
        frontend::Occlusion occlusion(list, coverage);
        EXPECT_EQ(occlusion.hidden("bed"), c.hidden) << c.what << ": " << occlusion.shownShare("bed") << " shown";
        // Nothing drawn above may be hidden by the bed beneath it. With three dimmings the lowest
        // lies under the other two, which leave 0.45 x 0.45, about 0.2, and that still counts as
        // shown.
        for (auto& above : c.above) EXPECT_FALSE(occlusion.hidden(above.object)) << c.what << ": " << above.object;
    }
}

TEST(Occlusion, OnlyLaterDrawingsOfOtherObjectsHideAndOnlyWhereTheObjectPaints) {
    engine::ResourceIndex resources = art();
    frontend::ArtCoverage coverage(resources);
    engine::DisplayList list;
    const engine::RectF place{100, 100, 200, 200};
    // The order matters here: moving an entry changes what covers it. The objects sit in separate
    // places, so each group is judged apart from the others.
    list.commands = {
        image("under", "art/t/block", place),  // drawn first: "over" hides it
        image("spot", "art/t/spot", place),    // a round thing in a square box
        image("over", "art/t/block", {100, 100, 200, 200}),
        fill("corners", {100, 100, 60, 60}),  // over a corner of the box only, where the spot does not paint
        image("self", "art/t/block", {400, 100, 200, 200}),
        text("self", "Its own caption", {400, 100, 200, 40}),  // its own words over it
        text("note", "Digits", {400, 500, 200, 40}),
        image("plaque", "art/t/block", {380, 480, 240, 80}),  // a framed picture over the words
    };
    frontend::Occlusion occlusion(list, coverage);
    EXPECT_TRUE(occlusion.hidden("under"));
    EXPECT_TRUE(occlusion.hidden("spot"));
    EXPECT_FALSE(occlusion.hidden("over")) << "the corner covers only a part of it";
    // The corner is 60 by 60 on a picture of 200 by 200: 3600 / 40000 = 0.09 covered.
    EXPECT_NEAR(occlusion.shownShare("over"), 1 - 0.09f, 0.03f);
    // The caption is drawn later but belongs to the same object, so it takes nothing from it.
    EXPECT_FALSE(occlusion.hidden("self"));
    // Words can be hidden though they hide nothing: the plaque spans x 380 to 620 and y 480 to
    // 560, around the whole text box.
    EXPECT_TRUE(occlusion.hidden("note"));
    // A name with no drawing in the list reports a full share, not zero.
    EXPECT_EQ(occlusion.shownShare("nothing drawn"), 1.0f);
}

}  // namespace
