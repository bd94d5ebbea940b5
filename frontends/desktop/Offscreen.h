// Drawing without a display, for snapshots and benchmarks: SDL's offscreen
// video driver and a software renderer on a surface of the canvas's shape,
// drawn by the same Renderer as the window.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/ui/DisplayList.h"
#include "frontends/common/GlyphWidths.h"
#include "frontends/desktop/FontFinder.h"
#include "frontends/desktop/Renderer.h"

namespace engine {
class ResourceIndex;
}

namespace desktop {

class OffscreenCanvas {
public:
    // A canvas `width` pixels wide and as tall as the portrait canvas is at
    // that width; null with `error` when SDL, the font or the surface fail.
    static std::unique_ptr<OffscreenCanvas> open(int width, const std::string& font,
                                                 const engine::ResourceIndex& resources, std::string& error);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    Renderer& renderer() { return *renderer_; }
    // Measures text with the font that draws it, as the window does.
    engine::TextMeasure measure() { return widths_->measure(); }
    // Draws the list and returns a copy of its pixels (the caller frees it).
    SDL_Surface* draw(const engine::DisplayList& list);
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    OffscreenCanvas() = default;

    bool sdl_ = false, ttf_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<frontend::GlyphWidths> widths_;
};

}  // namespace desktop
