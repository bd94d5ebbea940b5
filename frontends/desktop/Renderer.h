// Draws the display list into the window (or, for snapshots, into a
// surface): the 720 x 1280 canvas scaled to fit and centred, with bars
// around it; the art's SVG images rasterised at the pixels they cover,
// filled and outlined rectangles, rounded rectangles and circles, and text
// lines through SDL_ttf. Also turns window points back into canvas points.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/ui/DisplayList.h"
#include "frontends/desktop/FontFinder.h"
#include "frontends/desktop/SvgImages.h"

namespace engine {
class ResourceIndex;
}

namespace desktop {

// The engine's colour (channels 0 to 1) in SDL's bytes.
SDL_Color sdlColor(const engine::Color& c);

class Renderer {
public:
    // `window` may be null when drawing into a surface; `resources` holds the art.
    Renderer(SDL_Window* window, SDL_Renderer* renderer, FontFile font, const engine::ResourceIndex& resources);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the back buffer; SDL_RenderPresent shows it.
    void draw(const engine::DisplayList& list);
    // `surface` as a PNG file (a name ending in .png), else as BMP.
    static bool saveImage(SDL_Surface* surface, const std::string& file, std::string& error);
    // A copy of the back buffer (the caller frees it); null on failure.
    SDL_Surface* capture();
    // The whole pixels the canvas covers in `renderer`'s output, centred with
    // the bars around it; nothing is drawn past them.
    static SDL_Rect canvasPixels(SDL_Renderer* renderer);
    // The canvas point under a window point; empty on the bars.
    std::optional<engine::Vec2> canvasPoint(float windowX, float windowY) const;
    // After the renderer lost its textures (a reset graphics device), and
    // before the pack changes (a reload): text and art are drawn anew.
    void forgetTextures() {
        dropTextImages();
        images_.clear();
    }
    // Starts rasterising `image` for a picture that will cover `canvasRect`
    // (canvas units) at the window's present size.
    void prefetch(const std::string& image, const engine::RectF& canvasRect);
    // Forgets the prefetches not started yet.
    void dropPrefetches() { images_.dropPrefetches(); }
    // One line of text in white at `size` pixels (the caller frees it); null
    // when the font cannot draw it.
    SDL_Surface* textSurface(const std::string& text, int size);
    // Width of one character at `size` pixels, for the line breaker.
    float characterWidth(const std::string& character, int size);

private:
    struct TextImage {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    struct Letterbox {
        float scale = 1, x = 0, y = 0;
    };

    static Letterbox letterboxOf(SDL_Renderer* renderer);
    Letterbox letterbox() const { return letterboxOf(renderer_); }
    static SDL_Rect canvasPixels(const Letterbox& box);
    // The whole pixels a picture over `canvasRect` covers, so that images are drawn 1:1.
    static SDL_Rect imagePixels(const engine::RectF& canvasRect, const Letterbox& box);
    TTF_Font* font(int size);
    const TextImage* textImage(const std::string& text, int size);
    // The colour of the fills that follow, blended only when it is translucent.
    void useDrawColour(const SDL_Color& colour);
    void fillPolygon(const engine::RectF& r, const engine::Color& c, bool circle, float scale);
    void drawCommand(const engine::DrawCommand& c, const Letterbox& box);
    void dropTextImages();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FontFile fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, TextImage> texts_;
    SvgImages images_;
};

}  // namespace desktop
