/*
 * Renders each frame into a texture the size of the output, then copies it to the window, laid
 * over the previous picture while `progress` is below 1. `draw` calls `fit` first, which keeps or
 * rebuilds the pair of textures; when that fails, the list is drawn straight to the window.
 */
#include "frontends/desktop/CrossFadeFrames.h"

#include <cmath>

namespace desktop {

void CrossFadeFrames::drop() {
    for (SDL_Texture** t : {&current_, &last_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    w_ = h_ = 0;
    surround_.drop();
}

bool CrossFadeFrames::fit(int w, int h) {
    if (current_ && last_ && w == w_ && h == h_) return true;
    drop();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
    current_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    last_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // Both textures or neither: a single one is released too, and the next `fit` tries again.
    if (!current_ || !last_) {
        drop();
        return false;
    }
    w_ = w, h_ = h;
    return true;
}

void CrossFadeFrames::draw(const engine::DisplayList& list, double progress) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    if (!fit(w, h)) {
        renderer_.draw(list);
        return;
    }
    SDL_SetRenderTarget(sdl_, current_);
    renderer_.draw(list);
    surround_.draw(current_, Renderer::canvasPixels(sdl_));
    SDL_SetRenderTarget(sdl_, nullptr);
    if (progress < 1) {
        SDL_SetTextureBlendMode(last_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, last_, nullptr, nullptr);
        SDL_SetTextureBlendMode(current_, SDL_BLENDMODE_BLEND);
        // A progress of 0.5 gives lround(127.5) = 128, about half of the new picture.
        SDL_SetTextureAlphaMod(current_, Uint8(std::lround(progress * 255)));
    } else {
        SDL_SetTextureBlendMode(current_, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(current_, 255);
    }
    SDL_RenderCopy(sdl_, current_, nullptr, nullptr);
    // After a swap this texture is the old picture, whose copy above sets no alpha of its own.
    SDL_SetTextureAlphaMod(current_, 255);
}

}  // namespace desktop
