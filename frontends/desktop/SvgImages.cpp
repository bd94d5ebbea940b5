/*
 * Textures are looked up by image and exact size, and a miss is filled from the worker's surface
 * or by rasterising on the spot. Both ways go through entryOf, which keeps bytes_ equal to the sum
 * over entries_. nextFrame advances the counter that trim compares with each entry's lastDrawn.
 */
#include "frontends/desktop/SvgImages.h"

#include <SDL_image.h>

#include "engine/content/ResourceIndex.h"
#include "engine/ui/ImageName.h"

namespace desktop {

namespace {

// Texture memory kept before old textures go: a few screens' worth at 1440p.
constexpr size_t kBudgetBytes = 256u << 20;

}  // namespace

SDL_Surface* rasteriseSvg(const engine::ResourceIndex& resources, const std::string& image, int w, int h) {
    std::string resource = engine::imageResource(image);
    const std::string* svg = resource.empty() ? nullptr : resources.find(resource);
    if (!svg || w <= 0 || h <= 0) return nullptr;
    SDL_RWops* in = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    return in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr;
}

// Takes ownership of the surface. A null one still gives an entry, with no texture and 0 bytes,
// which is how a failure is remembered.
SvgImages::Entry SvgImages::entryOf(SDL_Surface* surface) {
    Entry entry;
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.bytes = size_t(surface->w) * size_t(surface->h) * 4;
        SDL_FreeSurface(surface);
    }
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    else entry.bytes = 0;
    entry.lastDrawn = frame_;
    bytes_ += entry.bytes;
    return entry;
}

SDL_Texture* SvgImages::texture(const std::string& image, int w, int h) {
    Key key{image, w, h};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Asked for ahead: the worker's picture (waited for if it is on it), else drawn here.
        SDL_Surface* surface = nullptr;
        // take can return true with a null surface: the worker tried and failed, so the image is
        // not tried again here.
        if (!rasteriser_.take(key, surface)) surface = rasteriseSvg(resources_, image, w, h);
        it = entries_.emplace(key, entryOf(surface)).first;
        // The new entry carries the current frame's stamp, so trim cannot erase it and `it` stays
        // valid.
        if (bytes_ > kBudgetBytes) trim();
    }
    it->second.lastDrawn = frame_;
    return it->second.texture;
}

void SvgImages::nextFrame() {
    ++frame_;
    for (auto& [key, surface] : rasteriser_.takeDrawn()) {
        // emplace would keep the existing entry, leaving a second texture without an owner and its
        // bytes counted.
        if (entries_.count(key)) {
            SDL_FreeSurface(surface);
            continue;
        }
        entries_.emplace(key, entryOf(surface));
    }
    if (bytes_ > kBudgetBytes) trim();
}

void SvgImages::prefetch(const std::string& image, int w, int h) {
    Key key{image, w, h};
    if (!entries_.count(key)) rasteriser_.request(key);
}

void SvgImages::trim() {
    // Keep what this frame and the one before drew or took in; the rest is drawn again on demand.
    for (auto it = entries_.begin(); it != entries_.end();) {
        // At frame 10 an entry stamped 9 stays and one stamped 8 goes. Remembered failures go too,
        // and are then tried again.
        if (it->second.lastDrawn + 1 < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SvgImages::clear() {
    // Comes first because it waits for the worker, so no surface from before the clear can arrive
    // later.
    rasteriser_.forget();
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace desktop
