// A contact sheet: pictures of one size in a grid, each with its name
// under it, written as one PNG.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace desktop {
class Renderer;
}

namespace cli {

class ContactSheet {
public:
    ContactSheet(int cellWidth, int cellHeight, int columns) : w_(cellWidth), h_(cellHeight), columns_(columns) {}
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Keeps the part `from` of `picture` (which stays the caller's) as the next cell.
    void add(SDL_Surface* picture, const SDL_Rect& from, const std::string& name);
    // The grid as a PNG; names are drawn with `renderer`'s font.
    bool save(const std::string& file, desktop::Renderer& renderer, std::string& error) const;

private:
    struct Cell {
        SDL_Surface* picture;
        std::string name;
    };
    int w_, h_, columns_;
    std::vector<Cell> cells_;
};

}  // namespace cli
