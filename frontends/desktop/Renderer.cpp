/*
 * Paints a display list through SDL: `draw` clears the output, works out the letterbox from its
 * present size, clips to the canvas and runs the commands in list order, so later ones cover
 * earlier ones. Rectangles go from canvas units to output pixels by the letterbox's scale and
 * offset, and `canvasPoint` goes the other way. Fonts are cached by pixel size and text images by
 * size and text; the destructor releases both, so the SDL renderer and SDL_ttf must still be
 * running then.
 */
#include "frontends/desktop/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {

namespace {

// Text images kept between frames; a long game meets more lines than this,
// so the cache starts afresh when it is full.
constexpr size_t kMaxTextImages = 600;
constexpr float kPi = 3.14159265f;
// Rounded rectangles: a fifth of the shorter side, at most this many canvas units.
constexpr float kCornerRadius = 24;

// Clamping first keeps 1.2 at 255 instead of letting it wrap round in a byte; 0.5 becomes 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The whole pixels whose centres a rectangle in window pixels covers, as a
// GPU fills it; SDL's software renderer would cut a fractional edge off.
SDL_Rect pixelsCovered(float x, float y, float w, float h) {
    // Both edges are rounded and the width is their difference, so rectangles that share an edge
    // meet without gap or overlap: x 10.4 with width 5.3 covers pixels 10 to 15, and a neighbour
    // starting at 15.7 begins at 16.
    int left = int(std::lround(x)), top = int(std::lround(y));
    return {left, top, int(std::lround(x + w)) - left, int(std::lround(y + h)) - top};
}

}  // namespace

SDL_Color sdlColor(const engine::Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Renderer::Renderer(SDL_Window* window, SDL_Renderer* renderer, FontFile font, const engine::ResourceIndex& resources)
    : window_(window), renderer_(renderer), fontFile_(std::move(font)), images_(renderer, resources) {}

Renderer::~Renderer() {
    dropTextImages();
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

Renderer::Letterbox Renderer::letterboxOf(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Letterbox box;
    // The tighter direction sets the scale and the other one gets the bars: for the 720 x 1280
    // canvas, an output of 1440 x 1280 gives scale 1, x = 360 and y = 0.
    box.scale = std::min(w / engine::kCanvasWidth, h / engine::kCanvasHeight);
    box.x = (w - engine::kCanvasWidth * box.scale) / 2;
    box.y = (h - engine::kCanvasHeight * box.scale) / 2;
    return box;
}

std::optional<engine::Vec2> Renderer::canvasPoint(float windowX, float windowY) const {
    // Window points and output pixels differ on high-density screens.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww <= 0 || wh <= 0) return std::nullopt;
    Letterbox box = letterbox();
    // Goes to output pixels first, then undoes the letterbox: with a window 800 points wide and an
    // output of 1600 pixels, window x 100 is pixel 200.
    float x = (windowX * ow / ww - box.x) / box.scale;
    float y = (windowY * oh / wh - box.y) / box.scale;
    if (x < 0 || y < 0 || x >= engine::kCanvasWidth || y >= engine::kCanvasHeight) return std::nullopt;
    return engine::Vec2{x, y};
}

TTF_Font* Renderer::font(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(fontFile_.path.c_str(), size, fontFile_.index);
    // A failed open is stored as null too, so it is not tried again for every text; callers must
    // check for null.
    fonts_[size] = f;
    return f;
}

float Renderer::characterWidth(const std::string& character, int size) {
    TTF_Font* f = font(size);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, character.c_str(), &w, &h) != 0) return size * 0.5f;
    return static_cast<float>(w);
}

SDL_Surface* Renderer::textSurface(const std::string& text, int size) {
    TTF_Font* f = font(size);
    return f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
}

// The pointer holds until the cache is dropped, which a later call does when it is full, so it
// must be used at once. Failures are not cached and are tried again on the next use.
const Renderer::TextImage* Renderer::textImage(const std::string& text, int size) {
    auto key = std::make_pair(size, text);
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    if (texts_.size() >= kMaxTextImages) dropTextImages();
    // Drawn white once; each use tints it with the command's colour.
    SDL_Surface* surface = textSurface(text, size);
    if (!surface) return nullptr;
    TextImage image;
    image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    image.w = surface->w;
    image.h = surface->h;
    SDL_FreeSurface(surface);
    if (!image.texture) return nullptr;
    return &texts_.emplace(key, image).first->second;
}

void Renderer::dropTextImages() {
    for (auto& [key, image] : texts_) SDL_DestroyTexture(image.texture);
    texts_.clear();
}

void Renderer::useDrawColour(const SDL_Color& c) {
    // Blending an opaque colour changes nothing but costs SDL's software
    // renderer a multiply per channel and pixel.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void Renderer::fillPolygon(const engine::RectF& r, const engine::Color& c, bool circle, float scale) {
    // A fan around the centre: one corner arc per quarter, or a whole ellipse.
    const int perQuarter = circle ? 16 : 6;
    // `r` is already in pixels, so the limit in canvas units is scaled to match. At scale 1 a 100
    // x 50 rectangle gets a radius of 10, and a 400 x 300 one is held at 24 instead of 60.
    float radiusX = circle ? r.w / 2 : std::min(std::min(r.w, r.h) * 0.2f, kCornerRadius * scale);
    float radiusY = circle ? r.h / 2 : radiusX;
    SDL_Color color = sdlColor(c);
    // Without a texture, SDL_RenderGeometry takes its colours from the vertices but its blend mode
    // from the renderer, which is set here.
    useDrawColour(color);
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{r.x + r.w / 2, r.y + r.h / 2}, color, {0, 0}});
    // The order follows the angle, which sweeps with y pointing down: bottom right, bottom left,
    // top left, top right. For a circle all four fall on the middle.
    const float centres[4][2] = {{r.x + r.w - radiusX, r.y + r.h - radiusY},
                                 {r.x + radiusX, r.y + r.h - radiusY},
                                 {r.x + radiusX, r.y + radiusY},
                                 {r.x + r.w - radiusX, r.y + radiusY}};
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int i = 0; i <= perQuarter; ++i) {
            // Each arc includes both its ends, so the straight sides run from one arc's last point
            // to the next arc's first.
            float angle = (quarter + float(i) / perQuarter) * kPi / 2;
            vertices.push_back({{centres[quarter][0] + radiusX * std::cos(angle),
                                 centres[quarter][1] + radiusY * std::sin(angle)},
                                color,
                                {0, 0}});
        }
    std::vector<int> indices;
    const int rim = static_cast<int>(vertices.size()) - 1;
    for (int i = 1; i <= rim; ++i) {
        indices.push_back(0);
        indices.push_back(i);
        // Closes the fan: with 28 rim points, point 27 leads to 28 and point 28 back to 1.
        indices.push_back(i % rim + 1);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::drawCommand(const engine::DrawCommand& c, const Letterbox& box) {
    using Kind = engine::DrawCommand::Kind;
    engine::RectF r{box.x + c.rect.x * box.scale, box.y + c.rect.y * box.scale, c.rect.w * box.scale,
                    c.rect.h * box.scale};
    SDL_Color color = sdlColor(c.color);
    switch (c.kind) {
        case Kind::Fill:
            if (c.shape == "round" || c.shape == "circle") {
                fillPolygon(r, c.color, c.shape == "circle", box.scale);
            } else {
                useDrawColour(color);
                SDL_Rect rect = pixelsCovered(r.x, r.y, r.w, r.h);
                SDL_RenderFillRect(renderer_, &rect);
            }
            break;
        case Kind::Outline: {
            useDrawColour(color);
            float t = std::max(1.0f, std::round(3 * box.scale));
            // The upright sides leave out the corners, which a translucent colour would otherwise
            // paint twice.
            SDL_Rect sides[4] = {pixelsCovered(r.x, r.y, r.w, t), pixelsCovered(r.x, r.y + r.h - t, r.w, t),
                                 pixelsCovered(r.x, r.y + t, t, r.h - 2 * t),
                                 pixelsCovered(r.x + r.w - t, r.y + t, t, r.h - 2 * t)};
            SDL_RenderFillRects(renderer_, sides, 4);
            break;
        }
        case Kind::Text: {
            int size = std::max(1, static_cast<int>(std::lround(c.size * box.scale)));
            const TextImage* image = textImage(c.text, size);
            if (!image) break;
            float x = c.align == "left" ? r.x : c.align == "right" ? r.x + r.w - image->w : r.x + (r.w - image->w) / 2;
            // Whole-pixel positions and the image's own size keep the glyphs from being resampled.
            SDL_FRect to{std::round(x), std::round(r.y + (r.h - image->h) / 2), float(image->w), float(image->h)};
            // Commands with the same text and size share this texture, so colour and alpha are set
            // anew for each use.
            SDL_SetTextureColorMod(image->texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(image->texture, color.a);
            SDL_RenderCopyF(renderer_, image->texture, nullptr, &to);
            break;
        }
        case Kind::Image: {
            SDL_Rect to = imagePixels(c.rect, box);
            SDL_Texture* texture = images_.texture(c.image, to.w, to.h);
            if (!texture) break;
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_RenderCopy(renderer_, texture, nullptr, &to);
            break;
        }
    }
}

SDL_Rect Renderer::imagePixels(const engine::RectF& c, const Letterbox& box) {
    return pixelsCovered(box.x + c.x * box.scale, box.y + c.y * box.scale, c.w * box.scale, c.h * box.scale);
}

void Renderer::prefetch(const std::string& image, const engine::RectF& canvasRect) {
    // The same rounding as for a drawn image, so the size prepared is the size `drawCommand` asks
    // for while the output keeps its size.
    SDL_Rect pixels = imagePixels(canvasRect, letterbox());
    images_.prefetch(image, pixels.w, pixels.h);
}

SDL_Rect Renderer::canvasPixels(const Letterbox& box) {
    return {static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
            static_cast<int>(std::ceil(engine::kCanvasWidth * box.scale)),
            static_cast<int>(std::ceil(engine::kCanvasHeight * box.scale))};
}

SDL_Rect Renderer::canvasPixels(SDL_Renderer* renderer) { return canvasPixels(letterboxOf(renderer)); }

void Renderer::draw(const engine::DisplayList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox box = letterbox();
    SDL_Rect canvas = canvasPixels(box);
    // Nothing drawn past the canvas edge shows on the bars.
    SDL_RenderSetClipRect(renderer_, &canvas);
    images_.nextFrame();
    for (const engine::DrawCommand& c : list.commands) drawCommand(c, box);
    // Lifted so that later drawing on this target can reach the bars.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Surface* Renderer::capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // SDL leaves the back buffer undefined after SDL_RenderPresent, so a capture has to come
    // before it.
    if (surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Renderer::saveImage(SDL_Surface* surface, const std::string& file, std::string& error) {
    // The ending is case-sensitive and needs a name before it: "a.png" is written as PNG, "a.PNG"
    // and ".png" as BMP.
    bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    bool ok = surface && (png ? IMG_SavePNG(surface, file.c_str()) : SDL_SaveBMP(surface, file.c_str())) == 0;
    if (!ok) error = SDL_GetError();
    return ok;
}

}  // namespace desktop
