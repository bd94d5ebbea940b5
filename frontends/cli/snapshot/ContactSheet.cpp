/*
 * Collects copies of equally sized picture parts and lays them out row by row on one sheet. Adding
 * a picture copies its pixels into a surface owned here, so the caller may free its own at once;
 * the destructor frees the copies. Saving leaves the cells as they are.
 */
#include "frontends/cli/snapshot/ContactSheet.h"

#include <SDL_image.h>

#include <algorithm>

#include "frontends/desktop/Renderer.h"

namespace cli {

namespace {

constexpr int kGap = 8;
constexpr int kNameHeight = 24;
constexpr int kNameSize = 15;
constexpr int kSmallestNameSize = 9;

}  // namespace

ContactSheet::~ContactSheet() {
    for (auto& c : cells_) SDL_FreeSurface(c.picture);
}

void ContactSheet::add(SDL_Surface* picture, const SDL_Rect& from, const std::string& name) {
    SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!cell) return;
    SDL_Rect source = from;
    // Copies the pixels, alpha included, instead of blending them onto the empty cell. The mode
    // stays set on the caller's picture.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, &source, cell, nullptr);
    cells_.push_back({cell, name});
}

bool ContactSheet::save(const std::string& file, desktop::Renderer& renderer, std::string& error) const {
    // The lower bound of 1 keeps an empty sheet from dividing by zero. With 20 cells and 6
    // columns, rows is 25 / 6 = 4.
    int columns = std::max(1, std::min(columns_, int(cells_.size())));
    int rows = (int(cells_.size()) + columns - 1) / columns;
    int width = kGap + columns * (w_ + kGap), height = kGap + std::max(1, rows) * (h_ + kNameHeight + kGap);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 46));
    for (size_t i = 0; i < cells_.size(); ++i) {
        int x = kGap + int(i % columns) * (w_ + kGap), y = kGap + int(i / columns) * (h_ + kNameHeight + kGap);
        SDL_Rect to{x, y, w_, h_};
        SDL_BlitSurface(cells_[i].picture, nullptr, sheet, &to);
        SDL_Surface* name = renderer.textSurface(cells_[i].name, kNameSize);
        // In a 240 wide cell, a 300 wide name gets size 15 * 240 / 300 = 12; a 480 wide one comes
        // to 7 and is held at 9.
        if (name && name->w > w_) {
            // A long name in smaller letters rather than cut off.
            int size = std::max(kSmallestNameSize, kNameSize * w_ / name->w);
            SDL_FreeSurface(name);
            name = renderer.textSurface(cells_[i].name, size);
        }
        if (name) {
            SDL_Rect at{x + std::max(0, (w_ - name->w) / 2), y + h_ + (kNameHeight - name->h) / 2, name->w, name->h};
            // Cuts off at the cell's width what is still too wide at the smallest size.
            SDL_Rect part{0, 0, std::min(name->w, w_), name->h};
            SDL_BlitSurface(name, &part, sheet, &at);
            SDL_FreeSurface(name);
        }
    }
    bool ok = IMG_SavePNG(sheet, file.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace cli
