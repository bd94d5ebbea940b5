/*
 * Builds a software renderer on a memory surface and draws display lists into it. open() starts
 * SDL, SDL_ttf, the font, the surface and the renderer in that order, each needing the ones before
 * it, and the destructor takes them down in reverse.
 */
#include "frontends/desktop/Offscreen.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Geometry.h"

namespace desktop {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::open(int width, const std::string& font,
                                                       const engine::ResourceIndex& resources, std::string& error) {
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas);
    // No display is needed, nor used when there is one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // These flags record what has started, so an early return lets the destructor undo just that
    // much.
    canvas->sdl_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    canvas->ttf_ = canvas->sdl_ && TTF_Init() == 0;
    if (!canvas->ttf_) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    FontFile fontFile;
    if (!findJapaneseFont(font, fontFile, error)) return nullptr;
    // The height follows from the canvas's proportions, rounded to a whole pixel.
    int height = int(std::lround(width * engine::kCanvasHeight / engine::kCanvasWidth));
    canvas->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    canvas->sdlRenderer_ = canvas->surface_ ? SDL_CreateSoftwareRenderer(canvas->surface_) : nullptr;
    if (!canvas->sdlRenderer_) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    canvas->renderer_ = std::make_unique<Renderer>(nullptr, canvas->sdlRenderer_, fontFile, resources);
    Renderer* renderer = canvas->renderer_.get();
    // Widths are measured at one reference size through a plain pointer, which stays valid because
    // the canvas owns the renderer.
    canvas->widths_ = std::make_unique<frontend::GlyphWidths>([renderer](const std::string& c) {
        return renderer->characterWidth(c, int(frontend::GlyphWidths::kReferenceSize));
    });
    return canvas;
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer's textures and fonts must go while SDL's renderer and SDL_ttf are still alive.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

SDL_Surface* OffscreenCanvas::draw(const engine::DisplayList& list) {
    renderer_->draw(list);
    SDL_RenderPresent(sdlRenderer_);
    return renderer_->capture();
}

}  // namespace desktop
