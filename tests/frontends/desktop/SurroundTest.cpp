// The window around the game: its bands continue the picture's edges
// (shaded), whether the window is wider or taller than the game, and the
// game's own pixels stay as drawn. On SDL's software renderer, no window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontends/desktop/Surround.h"

namespace {

// Signed ints rather than bytes, so that the differences taken in expectNear can go below zero.
struct Rgb {
    int r, g, b;
};

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};
// A band is the edge's colour under a shade of 77/255.
constexpr int kShaded = 178;

class SurroundTest : public testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        // The renderer draws into the surface's memory, so the surface has to outlive it.
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        // Target access is what lets SDL_SetRenderTarget accept this texture later.
        frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        ASSERT_NE(frame_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // Taken down in reverse order, since destroying the renderer also frees its textures. A
        // failed ASSERT in SetUp still leads here, so a pointer may be null.
        if (frame_) SDL_DestroyTexture(frame_);
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void fill(const SDL_Rect& r, Rgb c) {
        // Without blending the colour replaces what was there, whatever blend mode the last
        // drawing left set.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255);
        SDL_RenderFillRect(sdl_, &r);
    }

    Rgb pixel(int x, int y) {
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        // Reads from the current render target, so the frame must still be the target for the
        // values to mean anything. The 4 is the length in bytes of the one-pixel row.
        SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
    }

    static constexpr int kW = 120, kH = 80;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* frame_ = nullptr;
};

void expectNear(Rgb got, Rgb want, const std::string& what) {
    // The margin of 16 allows for rounding but still tells the colours apart: a shaded red of 178
    // passes from 162 to 194, so neither plain red at 255 nor black does.
    EXPECT_LE(std::abs(got.r - want.r), 16) << what << ": red " << got.r << " for " << want.r;
    EXPECT_LE(std::abs(got.g - want.g), 16) << what << ": green " << got.g << " for " << want.g;
    EXPECT_LE(std::abs(got.b - want.b), 16) << what << ": blue " << got.b << " for " << want.b;
}

// A shade of 77/255 leaves 178/255 of the light: 255 becomes 255 * 178 / 255 = 178, and 0 stays 0.
// Multiplying first keeps the integer division from giving 0.
Rgb shaded(Rgb c) { return {c.r * kShaded / 255, c.g * kShaded / 255, c.b * kShaded / 255}; }

TEST_F(SurroundTest, BandsContinueTheEdgesOfThePictureAndLeaveItAlone) {
    // The picture: green inside, one colour along each of two opposite edges.
    struct Point {
        int x, y;
        Rgb want;
        const char* what;
    };
    struct Case {
        const char* window;
        // Rectangles are x, y, width, height. In the first case the game covers columns 40 to 79
        // of 120, leaving 0 to 39 and 80 to 119 as bands; its red edge is columns 40 to 43 and its
        // blue one 76 to 79.
        SDL_Rect game;
        SDL_Rect firstEdge, secondEdge;
        Point points[4];
    } cases[] = {
        {"wider than the game",
         {40, 0, 40, kH},
         {40, 0, 4, kH},
         {76, 0, 4, kH},
         {{5, 40, shaded(kRed), "left band"},
          {115, 40, shaded(kBlue), "right band"},
          {41, 40, kRed, "the game's left edge"},
          {60, 40, kGreen, "inside the game"}}},
        {"taller than the game",
         {0, 20, kW, 40},
         {0, 20, kW, 4},
         {0, 56, kW, 4},
         {{60, 5, shaded(kRed), "top band"},
          {60, 75, shaded(kBlue), "bottom band"},
          {60, 58, kBlue, "the game's bottom edge"},
          {60, 40, kGreen, "inside the game"}}},
        {"the game's own shape",
         {0, 0, kW, kH},
         {0, 0, kW, 4},
         {0, 76, kW, 4},
         {{60, 1, kRed, "top edge"}, {60, 78, kBlue, "bottom edge"}, {60, 40, kGreen, "inside"}, {1, 40, kGreen, "left"}}},
    };
    for (const Case& c : cases) {
        // A new Surround for each case, so nothing it may keep from one shape can help or spoil
        // the next.
        desktop::Surround surround(sdl_);
        ASSERT_EQ(SDL_SetRenderTarget(sdl_, frame_), 0) << SDL_GetError();
        // The bands start out black, so a band point passes only if draw has really coloured it.
        fill({0, 0, kW, kH}, kBlack);
        // Green goes first because the two edge strips lie inside the game's rectangle and would
        // be painted over otherwise.
        fill(c.game, kGreen);
        fill(c.firstEdge, kRed);
        fill(c.secondEdge, kBlue);
        surround.draw(frame_, c.game);
        // Fatal, as pixel() would otherwise read from some other target and the point checks would
        // be meaningless.
        ASSERT_EQ(SDL_GetRenderTarget(sdl_), frame_) << c.window << ": the frame is the target again";
        for (const Point& p : c.points) expectNear(pixel(p.x, p.y), p.want, std::string(c.window) + ", " + p.what);
    }
}

}  // namespace
