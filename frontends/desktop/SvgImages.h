// The art's textures: each image resource rasterised by SDL2_image's SVG
// loader at the pixel size it is shown at, kept per (image, size) so that
// every frame after the first only copies it. A different size (the window
// was resized) rasterises again; textures not drawn for a while go when the
// cache grows past its budget. What a coming picture needs can be asked for
// ahead (`prefetch`): it is rasterised on a worker thread and becomes a
// texture at the next frame.
#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "frontends/desktop/SvgRasteriser.h"

namespace engine {
class ResourceIndex;
}

namespace desktop {

// The image rasterised at w x h pixels (the SVG's aspect kept inside), or
// null when it is not an image name, not in the pack or not readable SVG.
SDL_Surface* rasteriseSvg(const engine::ResourceIndex& resources, const std::string& image, int w, int h);

class SvgImages {
public:
    SvgImages(SDL_Renderer* renderer, const engine::ResourceIndex& resources)
        : renderer_(renderer), resources_(resources), rasteriser_(resources) {}
    ~SvgImages() { clear(); }
    SvgImages(const SvgImages&) = delete;
    SvgImages& operator=(const SvgImages&) = delete;

    // The texture of `image` at w x h pixels; null when it cannot be drawn
    // (remembered, so a broken image costs one try).
    SDL_Texture* texture(const std::string& image, int w, int h);
    // Marks the start of a frame, for dropping what has not been drawn
    // lately, and takes in what the worker has rasterised.
    void nextFrame();
    // Rasterises `image` at w x h pixels on the worker unless it is there.
    void prefetch(const std::string& image, int w, int h);
    // Forgets the prefetches not started yet.
    void dropPrefetches() { rasteriser_.dropWaiting(); }
    // Drops every texture and everything the worker drew or is drawing.
    void clear();

private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        unsigned long lastDrawn = 0;
    };
    void trim();
    Entry entryOf(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    const engine::ResourceIndex& resources_;
    SvgRasteriser rasteriser_;
    std::map<Key, Entry> entries_;
    size_t bytes_ = 0;
    unsigned long frame_ = 0;
};

}  // namespace desktop
