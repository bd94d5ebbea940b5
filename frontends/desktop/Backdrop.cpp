/*
 * Reduces the first display list to one colour and paints the canvas with it. backdropColour()
 * takes the rearmost command's colour, going through a tiny raster and mainColour() when that is
 * an image, then blends later full-canvas fills over it in drawing order. An empty result at any
 * step means no backdrop, and the caller goes straight to the first full picture. drawBackdrop()
 * leaves presenting to the caller.
 */
#include "frontends/desktop/Backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Geometry.h"
#include "frontends/desktop/Renderer.h"
#include "frontends/desktop/SvgImages.h"

namespace desktop {

namespace {

// The image is rasterised this many times smaller each way.
constexpr float kShrink = 20;

}  // namespace

std::optional<SDL_Color> mainColour(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    struct Group {
        unsigned long count = 0, r = 0, g = 0, b = 0;
    };
    // One group for each combination of three 4-bit values: 16 * 16 * 16 = 4096.
    std::array<Group, 4096> groups{};
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            // Rows are stepped by pitch, not by width times pixel size, since a surface may pad
            // its rows.
            const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
            // Blends over black before grouping, so fully transparent pixels count as black
            // whatever colour they store.
            r = Uint8(r * a / 255), g = Uint8(g * a / 255), b = Uint8(b * a / 255);
            // For example, (200, 100, 50) has the upper bits 12, 6 and 3 and lands in group 12 *
            // 256 + 6 * 16 + 3 = 3171.
            Group& group = groups[(r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)];
            ++group.count, group.r += r, group.g += g, group.b += b;
        }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const Group& main = *std::max_element(groups.begin(), groups.end(),
                                          [](const Group& a, const Group& b) { return a.count < b.count; });
    // The count cannot be zero: the surface has at least one pixel, so the largest group does too.
    // On a tie max_element picks the lowest index.
    return SDL_Color{Uint8(main.r / main.count), Uint8(main.g / main.count), Uint8(main.b / main.count), 255};
}

std::optional<SDL_Color> backdropColour(const engine::DisplayList& list, const engine::ResourceIndex& resources) {
    auto wholeCanvas = [](const engine::RectF& r) {
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= engine::kCanvasWidth && r.y + r.h >= engine::kCanvasHeight;
    };
    auto flatFill = [&](const engine::DrawCommand& c) {
        return c.kind == engine::DrawCommand::Kind::Fill && (c.shape.empty() || c.shape == "rect") && wholeCanvas(c.rect);
    };
    if (list.commands.empty()) return std::nullopt;
    const engine::DrawCommand& back = list.commands.front();
    // Whatever is rearmost must hide everything behind it, or its colour would not be what the
    // player sees.
    if (!wholeCanvas(back.rect) || back.color.a < 1) return std::nullopt;
    std::optional<SDL_Color> colour;
    if (flatFill(back)) {
        colour = sdlColor(back.color);
    } else if (back.kind == engine::DrawCommand::Kind::Image) {
        const engine::RectF& r = back.rect;
        // At least one pixel each way, however small the rectangle. If rasterising gives null,
        // mainColour() answers empty and so does this function.
        SDL_Surface* small = rasteriseSvg(resources, back.image, std::max(1, int(std::lround(r.w / kShrink))),
                                          std::max(1, int(std::lround(r.h / kShrink))));
        colour = mainColour(small);
        if (small) SDL_FreeSurface(small);
        auto tint = [](Uint8& channel, float by) { channel = Uint8(std::lround(channel * std::clamp(by, 0.0f, 1.0f))); };
        if (colour) {
            tint(colour->r, back.color.r);
            tint(colour->g, back.color.g);
            tint(colour->b, back.color.b);
        }
    }
    if (!colour) return std::nullopt;
    // Veils over the whole canvas (a scene fading in from black) blend over it.
    for (size_t i = 1; i < list.commands.size(); ++i)
        if (flatFill(list.commands[i])) {
            SDL_Color veil = sdlColor(list.commands[i].color);
            // Adding 127 rounds to the nearest value: a black veil of alpha 128 over 200 gives (0
            // + 200 * 127 + 127) / 255 = 100.
            auto over = [&veil](Uint8& under, Uint8 on) { under = Uint8((on * veil.a + under * (255 - veil.a) + 127) / 255); };
            over(colour->r, veil.r);
            over(colour->g, veil.g);
            over(colour->b, veil.b);
        }
    return colour;
}

void drawBackdrop(SDL_Renderer* renderer, const SDL_Color& colour) {
    // The clear covers the whole output, so it must come before the fill; what the fill leaves
    // uncovered stays as the black bars.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect canvas = Renderer::canvasPixels(renderer);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(renderer, &canvas);
}

}  // namespace desktop
