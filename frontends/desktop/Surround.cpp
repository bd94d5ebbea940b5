#include "frontends/desktop/Surround.h"

#include <initializer_list>

namespace desktop {

namespace {

// Samples along an edge: enough to follow its colours, few enough to blur
// away its detail.
constexpr int kSamples = 24;
// Rows (or columns) of the picture a band continues.
constexpr int kDepth = 3;
// The shade over the bands, so that the game's own edge still shows.
constexpr Uint8 kShadeAlpha = 77;

}  // namespace

Surround::~Surround() { drop(); }

void Surround::drop() {
    for (SDL_Texture** t : {&across_, &down_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
}

SDL_Texture* Surround::strip(bool across) {
    SDL_Texture*& t = across ? across_ : down_;
    if (!t) {
        t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, across ? kSamples : 1,
                              across ? 1 : kSamples);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void Surround::draw(SDL_Texture* frame, const SDL_Rect& game) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(frame, nullptr, nullptr, &w, &h) != 0) return;
    if (game.w < 2 * kDepth || game.h < 2 * kDepth) return;
    const int right = game.x + game.w, bottom = game.y + game.h;
    struct Band {
        SDL_Rect from, to;
    } bands[] = {
        {{game.x, game.y, game.w, kDepth}, {game.x, 0, game.w, game.y}},
        {{game.x, bottom - kDepth, game.w, kDepth}, {game.x, bottom, game.w, h - bottom}},
        // The sides last, so that they run the whole height, corners too.
        {{game.x, 0, kDepth, h}, {0, 0, game.x, h}},
        {{right - kDepth, 0, kDepth, h}, {right, 0, w - right, h}},
    };
    SDL_ScaleMode frameMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(frame, &frameMode);
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    for (const Band& band : bands) {
        if (band.to.w <= 0 || band.to.h <= 0) continue;
        SDL_Texture* samples = strip(band.from.w > band.from.h);
        if (!samples || SDL_SetRenderTarget(sdl_, samples) != 0) break;
        SDL_RenderCopy(sdl_, frame, &band.from, nullptr);
        SDL_SetRenderTarget(sdl_, frame);
        SDL_SetTextureBlendMode(samples, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, samples, nullptr, &band.to);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, kShadeAlpha);
        SDL_RenderFillRect(sdl_, &band.to);
    }
    SDL_SetRenderTarget(sdl_, frame);
    SDL_SetTextureScaleMode(frame, frameMode);
}

}  // namespace desktop
