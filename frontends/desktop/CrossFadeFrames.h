// The window's last two pictures, kept as textures so that a change of game
// scene can cross-fade: each frame is drawn into a texture of the window's
// size and copied to the window; while a cross-fade runs, the new picture
// comes in over the old one. The window around the game is filled from the
// picture's edges (`Surround`). Where the renderer cannot draw into textures
// the frames go straight to the window, without the fade or the surround.
#pragma once
#include <SDL.h>

#include "engine/ui/DisplayList.h"
#include "frontends/desktop/Renderer.h"
#include "frontends/desktop/Surround.h"

namespace desktop {

class CrossFadeFrames {
public:
    CrossFadeFrames(SDL_Renderer* sdl, Renderer& renderer) : sdl_(sdl), renderer_(renderer), surround_(sdl) {}
    ~CrossFadeFrames() { drop(); }
    CrossFadeFrames(const CrossFadeFrames&) = delete;
    CrossFadeFrames& operator=(const CrossFadeFrames&) = delete;

    // The picture drawn last becomes the one that fades out.
    void keepLastForFade() { std::swap(last_, current_); }
    // Draws `list` and composes the window's back buffer: the new picture at
    // `progress` (0..1) over the kept one; 1 shows the new picture alone.
    void draw(const engine::DisplayList& list, double progress);
    // After the graphics device lost the textures' contents.
    void drop();

private:
    bool fit(int w, int h);

    SDL_Renderer* sdl_;
    Renderer& renderer_;
    Surround surround_;
    SDL_Texture* current_ = nullptr;
    SDL_Texture* last_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace desktop
