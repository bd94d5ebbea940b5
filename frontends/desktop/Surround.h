// The window around the game is not left black where it is taller or wider
// than the game: the picture's edges are drawn on out to the window's edges,
// blurred (a few samples stretched) and shaded, as the browser game does, so
// that a resized or maximised window shows one picture with a quiet frame.
#pragma once
#include <SDL.h>

namespace desktop {

class Surround {
public:
    explicit Surround(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~Surround();
    Surround(const Surround&) = delete;
    Surround& operator=(const Surround&) = delete;

    // Fills the parts of `frame` (a target texture holding the picture)
    // outside `game` from the picture's edges; `frame` is the render target
    // again afterwards. Does nothing where the renderer has no target textures.
    void draw(SDL_Texture* frame, const SDL_Rect& game);
    // After the graphics device lost the textures' contents.
    void drop();

private:
    SDL_Texture* strip(bool across);

    SDL_Renderer* sdl_;
    SDL_Texture* across_ = nullptr;  // one row of samples, for the bands above and below
    SDL_Texture* down_ = nullptr;    // one column, for the bands beside the game
};

}  // namespace desktop
