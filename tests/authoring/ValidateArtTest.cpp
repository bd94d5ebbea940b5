// `escape validate` on the art: SVG outside the subset, missing images and
// images named like paths, each named with its file (and element or object).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUi.h"
#include "authoring/Validate.h"
#include "game/GameTypes.h"
#include "tests/support/GameWorld.h"

namespace {

// Small content packs are built in memory, passed to authoring::validateContent, and the texts it
// gives back are compared with what is expected. The table of cases drives one parameterised test:
// each case adds a single file to a pack that already holds the navigation data and one good
// drawing. Problems that have nothing to do with art are filtered out before the comparison, since
// such a small pack lacks most of what the game asks for. A separate test reads the warnings,
// which come back through an optional third argument and not among the problems.
const std::string kOpen = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";

std::string svg(const std::string& body) { return kOpen + body + "</svg>"; }

// One row of the table. The contents are a std::string because svg() builds many of them at run
// time; the other members point at literals.
struct Case {
    const char* what;
    const char* file;      // a file added to the pack
    std::string contents;
    const char* expected;  // a problem containing this; "" for none about the art
};

// The fixture holds no state: the test body builds a new registry and a new pack for each case, so
// no file of one case is seen by another.
class ValidateArt : public ::testing::TestWithParam<Case> {};

TEST_P(ValidateArt, NamesFileAndElement) {
    const Case& c = GetParam();
    engine::TypeRegistry types;
    // Both registrations come before the validation, which needs the component types to read
    // templates with a Picture in them.
    engine::registerUiTypes(types);
    registerGameTypes(types, testing_support::contentNavigation());
    engine::ResourceIndex resources;
    resources.add("navigation.json", testing_support::contentNavigationJson());
    // The one drawing that cases may name as present. They write art/kit/snow, without the
    // extension, and that stands for this file.
    resources.add("art/kit/snow.svg", svg(R"(<rect width="10" height="10" fill="#fff"/>)"));
    resources.add(c.file, c.contents);
    // The pack has no title scene, for instance, and its absence is a problem too. Keeping just
    // the texts with "art/" or "image" in them leaves such problems out of the comparison.
    std::vector<std::string> art;
    for (auto& p : authoring::validateContent(resources, types))
        if (p.find("art/") != std::string::npos || p.find("image") != std::string::npos) art.push_back(p);
    // This needs its own branch: every string contains the empty text, so the search below would
    // accept whatever art problem it met and fail when there was none. Comparing with an empty
    // list also prints the unwanted problems.
    if (std::string(c.expected).empty()) {
        EXPECT_EQ(art, std::vector<std::string>{}) << c.what;
        return;
    }
    // One match is enough, and it may be a part of the message. A case can therefore leave out the
    // file and line, and further art problems do not fail it.
    bool found = false;
    for (auto& p : art) found = found || p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": no problem contains \"" << c.expected << "\"; got "
                       << (art.empty() ? "none" : art[0]);
}

// The raw string needs the delimiter "svg" because url(#sky) followed by a quote contains the two
// characters that would end a plain R"( literal. The drawing uses a gradient, a group, a path and
// the basic shapes together, so a refusal of one of them fails the first case; rect is covered by
// the snow drawing.
const std::string kGradient = R"svg(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="10">
    <stop offset="0" stop-color="#abc" stop-opacity="0.5"/></linearGradient></defs>
    <g transform="translate(1 1)" opacity="0.8"><path d="M0 0L5 5Z" fill="url(#sky)" stroke="#000" stroke-width="1"/>
    <circle cx="5" cy="5" r="2"/><ellipse cx="5" cy="5" rx="2" ry="1"/><line x1="0" y1="0" x2="1" y2="1"/>
    <polyline points="0,0 1,1"/><polygon points="0,0 1,1 0,1" fill-rule="evenodd"/></g>)svg";

// Cases without an expected text must be accepted; the others must be refused with the given
// words. Most drawings go through svg(), but the one without a namespace is written out whole,
// because svg() would supply xmlns, and the doctype has to stand before the root. The body
// "<rect>" becomes "<rect></svg>", which leaves the rect unclosed. In game scenes the message
// gives the object's path, such as room1/gate, then component and field; in plain JSON files it
// gives the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateArt,
    ::testing::Values(
        Case{"the whole subset", "art/kit/sky.svg", svg(kGradient), ""},
        Case{"a template's image that is there", "gameScenes/room1.json",
             R"({"name": "room1", "children": [{"name": "ground", "components": [{"type": "Picture", "image": "art/kit/snow"}]}]})", ""},
        Case{"text", "art/kit/sign.svg", svg("<text>EXIT</text>"), "art/kit/sign.svg: line 1: <text>: not in the SVG subset"},
        Case{"an embedded image", "art/kit/photo.svg", svg(R"(<image width="1" height="1"/>)"), "art/kit/photo.svg: line 1: <image>: not in the SVG subset"},
        Case{"use", "art/kit/copy.svg", svg(R"(<use x="1"/>)"), "<use>: not in the SVG subset"},
        Case{"a filter", "art/kit/blur.svg", svg("<filter/>"), "<filter>: not in the SVG subset"},
        Case{"a mask", "art/kit/mask.svg", svg("<mask/>"), "<mask>: not in the SVG subset"},
        Case{"a clip path", "art/kit/clip.svg", svg("<clipPath/>"), "<clipPath>: not in the SVG subset"},
        Case{"a pattern", "art/kit/dots.svg", svg("<pattern/>"), "<pattern>: not in the SVG subset"},
        Case{"a style sheet", "art/kit/css.svg", svg("<style>rect{fill:red}</style>"), "<style>: not in the SVG subset"},
        Case{"a class", "art/kit/class.svg", svg(R"(<rect class="a"/>)"), "<rect>: attribute class is not in the SVG subset"},
        Case{"a style attribute", "art/kit/inline.svg", svg(R"(<rect style="fill:red"/>)"), "<rect>: attribute style is not in the SVG subset"},
        Case{"a link to another file", "art/kit/link.svg", svg(R"(<linearGradient gradientUnits="userSpaceOnUse" xlink:href="a.svg#g"/>)"),
             "<linearGradient>: attribute xlink:href is not in the SVG subset"},
        Case{"a url() to another file", "art/kit/far.svg", svg(R"svg(<rect fill="url(other.svg#g)"/>)svg"),
             "<rect>: fill=\"url(other.svg#g)\": only fill or stroke may name a gradient"},
        Case{"a url() to no gradient", "art/kit/none.svg", svg(R"svg(<rect fill="url(#nothing)"/>)svg"),
             "<rect>: url(#nothing) names no gradient of this file"},
        Case{"a gradient in bounding-box units", "art/kit/flat.svg", svg(R"(<radialGradient id="g"/>)"),
             "<radialGradient>: gradients need gradientUnits=\"userSpaceOnUse\""},
        Case{"no SVG namespace", "art/kit/bare.svg", "<svg viewBox=\"0 0 1 1\"/>", "art/kit/bare.svg: line 1: <svg>: needs xmlns"},
        Case{"not XML", "art/kit/broken.svg", svg("<rect>"), "art/kit/broken.svg: line 1: not well-formed XML"},
        Case{"a doctype", "art/kit/dtd.svg", "<!DOCTYPE svg [<!ENTITY a \"b\">]>" + svg(""), "art/kit/dtd.svg: a <!DOCTYPE>"},
        Case{"editor data", "art/kit/editor.svg", svg(R"(<sodipodi:namedview/>)"), "<sodipodi:namedview>: not in the SVG subset"},
        Case{"a missing image", "gameScenes/room1.json",
             R"({"name": "room1", "children": [{"name": "gate", "components": [{"type": "Picture", "image": "art/niwa/gate"}]}]})",
             "gameScenes/room1.json: room1/gate: Picture.image: image \"art/niwa/gate\": no file art/niwa/gate.svg in the pack"},
        Case{"an image named like a path", "gameScenes/room1.json",
             R"({"name": "room1", "children": [{"name": "gate", "components": [{"type": "Picture", "image": "art/../config"}]}]})",
             "gameScenes/room1.json: room1/gate: Picture.image: image \"art/../config\": is named like a path"},
        Case{"an absolute image name", "pictures/gate.json", R"({"image": "/etc/passwd"})",
             "pictures/gate.json: image \"/etc/passwd\": an image name starts with art/"},
        Case{"an image named with its extension", "icons/icon0.json", R"({"image": "art/kit/snow.svg"})",
             "icons/icon0.json: image \"art/kit/snow.svg\": is named without its .svg extension"},
        Case{"the ad panel's image that is there", "config.json", R"({"ads": {"simulation": {"panelImage": "art/kit/snow"}}})", ""},
        Case{"a missing ad banner image", "config.json", R"({"ads": {"simulation": {"bannerImage": "art/ui/ad_banner"}}})",
             "config.json: ads.simulation.bannerImage: image \"art/ui/ad_banner\": no file art/ui/ad_banner.svg in the pack"}));

}  // namespace

namespace {

// Of the four pictures in room1, ground has an image, drift gets one through its sprite, and
// hotspot has the shape "none", so hut, with nothing but a colour, is the one left to name.
TEST(ValidateGreybox, WarnsOfGameScenesWithPicturesStillWithoutImages) {
    engine::TypeRegistry types;
    engine::registerUiTypes(types);
    registerGameTypes(types, testing_support::contentNavigation());
    engine::ResourceIndex resources;
    resources.add("navigation.json", testing_support::contentNavigationJson());
    resources.add("art/kit/snow.svg", svg(""));
    // The picture that drift refers to. The check has to follow the sprite to this file to find
    // that drift does have an image.
    resources.add("pictures/snow.json", R"({"image": "art/kit/snow"})");
    resources.add("gameScenes/room1.json", R"({"name": "room1", "children": [
        {"name": "ground", "components": [{"type": "Picture", "image": "art/kit/snow"}]},
        {"name": "drift", "components": [{"type": "Picture", "sprite": "pictures/snow"}]},
        {"name": "hotspot", "components": [{"type": "Picture", "shape": "none"}]},
        {"name": "hut", "components": [{"type": "Picture", "color": "#884422"}]}]})");
    // A scene whose picture has its image must give no warning, not even one with an empty list of
    // names.
    resources.add("gameScenes/room2.json", R"({"name": "room2", "children": [
        {"name": "ground", "components": [{"type": "Picture", "image": "art/kit/snow"}]}]})");
    std::vector<std::string> warnings;
    // The returned problems are ignored here: the pack is far from complete, and this test is
    // about the warnings.
    authoring::validateContent(resources, types, &warnings);
    // The whole list is compared, so an extra warning for room2, or another object named next to
    // hut, fails the test.
    EXPECT_EQ(warnings, std::vector<std::string>{"gameScenes/room1.json: greybox pictures (no image yet): hut"});
}

}  // namespace
