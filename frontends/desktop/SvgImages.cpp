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

SDL_Texture* SvgImages::texture(const std::string& image, int w, int h) {
    Key key{image, w, h};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        if (SDL_Surface* surface = rasteriseSvg(resources_, image, w, h)) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.bytes = size_t(surface->w) * size_t(surface->h) * 4;
            SDL_FreeSurface(surface);
        }
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        bytes_ += entry.bytes;
        entry.lastDrawn = frame_;
        it = entries_.emplace(key, entry).first;
        if (bytes_ > kBudgetBytes) trim();
    }
    it->second.lastDrawn = frame_;
    return it->second.texture;
}

void SvgImages::trim() {
    // Keep what this frame and the one before drew; the rest is drawn again on demand.
    for (auto it = entries_.begin(); it != entries_.end();) {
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
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace desktop
