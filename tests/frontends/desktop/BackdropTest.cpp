// The window's first frame: the colour of what the scene draws first over
// the whole canvas, an opaque fill's own or the colour that covers most of
// an opaque image, under the veils drawn over the whole canvas after it.
#include <gtest/gtest.h>

#include "engine/content/ResourceIndex.h"
#include "frontends/desktop/Backdrop.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A surface of the format SDL_image's SVG loader returns, in rows of colours.
SDL_Surface* surfaceOf(const std::vector<std::vector<Rgb>>& rows, Uint8 alpha = 255) {
    int h = int(rows.size()), w = int(rows.front().size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, Uint8(rows[y][x].r), Uint8(rows[y][x].g), Uint8(rows[y][x].b), alpha);
    return s;
}

void expectColour(const std::optional<SDL_Color>& got, Rgb want, const std::string& what) {
    ASSERT_TRUE(got) << what;
    EXPECT_EQ(got->r, want.r) << what;
    EXPECT_EQ(got->g, want.g) << what;
    EXPECT_EQ(got->b, want.b) << what;
    EXPECT_EQ(got->a, 255) << what;
}

TEST(Backdrop, MainColourIsTheMeanOfTheLargestGroupOfAlikeColours) {
    const Rgb snow{240, 244, 250}, snow2{242, 246, 252}, badge{40, 70, 120};
    struct Case {
        const char* what;
        std::vector<std::vector<Rgb>> rows;
        Uint8 alpha;
        Rgb want;
    } cases[] = {
        {"one colour", {{badge, badge}, {badge, badge}}, 255, badge},
        // The dark badge is the single most frequent exact colour, yet the two
        // near-identical snow shades together cover more.
        {"alike shades outnumber one exact colour",
         {{badge, badge, badge}, {snow, snow2, snow}, {snow2, badge, snow2}},
         255,
         {241, 245, 251}},
        {"transparent art shows the black canvas under it", {{snow}}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = surfaceOf(c.rows, c.alpha);
        expectColour(desktop::mainColour(s), c.want, c.what);
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(desktop::mainColour(nullptr));
}

engine::DrawCommand image(const std::string& name, engine::RectF rect, engine::Color tint = {}) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Image;
    c.image = name;
    c.rect = rect;
    c.color = tint;
    return c;
}

TEST(Backdrop, ComesFromAnOpaqueImageOverTheWholeCanvasDrawnFirst) {
    engine::ResourceIndex resources;
    // Mostly pale blue, with a dark band a quarter of the height across the middle.
    resources.add("art/kit/back.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 1280">)"
                  R"(<rect width="720" height="1280" fill="#e0f0ff"/><rect y="480" width="720" height="320" fill="#203040"/></svg>)");
    resources.add("art/kit/broken.svg", "<svg");
    const engine::RectF whole{0, 0, 720, 1280};
    engine::DrawCommand fill;
    fill.rect = whole;
    fill.shape = "rect";
    fill.color = {0.2f, 0.4f, 0.6f, 1};
    engine::DrawCommand round = fill;
    round.shape = "round";
    engine::DrawCommand translucent = fill;
    translucent.color.a = 0.9f;

    engine::DisplayList scene{{image("art/kit/back", whole), image("art/kit/broken", {0, 0, 10, 10})}};
    expectColour(desktop::backdropColour(scene, resources), {0xe0, 0xf0, 0xff}, "the back image");
    engine::DisplayList tinted{{image("art/kit/back", {-10, -10, 740, 1300}, {0.5f, 1, 1, 1})}};
    expectColour(desktop::backdropColour(tinted, resources), {0x70, 0xf0, 0xff}, "tinted, past the edges");
    engine::DisplayList filled{{fill, image("art/kit/back", whole)}};
    expectColour(desktop::backdropColour(filled, resources), {51, 102, 153}, "a fill drawn first");
    engine::DrawCommand veil = fill, partial = fill;
    veil.color = {0, 0, 0, 0.8f};
    partial.rect = {0, 0, 720, 600};
    partial.color = {1, 1, 1, 1};
    engine::DisplayList fadingIn{{image("art/kit/back", whole), partial, veil}};
    expectColour(desktop::backdropColour(fadingIn, resources), {45, 48, 51}, "under a black veil at 0.8");

    struct Case {
        const char* what;
        engine::DisplayList list;
    } none[] = {
        {"nothing drawn", {}},
        {"a rounded fill", {{round}}},
        {"a translucent fill", {{translucent, image("art/kit/back", whole)}}},
        {"an image short of the bottom edge", {{image("art/kit/back", {0, 0, 720, 1270})}}},
        {"an image fading in", {{image("art/kit/back", whole, {1, 1, 1, 0.5f})}}},
        {"an image that does not rasterise", {{image("art/kit/broken", whole)}}},
        {"an image not in the pack", {{image("art/kit/missing", whole)}}},
    };
    for (const Case& c : none) EXPECT_FALSE(desktop::backdropColour(c.list, resources)) << c.what;
}

}  // namespace
