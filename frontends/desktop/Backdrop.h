// The window's first frame needs no art rasterised at full size, nor the
// font: the canvas filled with the colour of what the scene draws first
// over the whole canvas: a fill's own colour, or an image's main colour,
// found by rasterising it at a twentieth of its size (well under a
// millisecond). The whole picture follows as soon as its art is
// rasterised, so the player sees the scene's colour first, not a black window.
#pragma once
#include <SDL.h>

#include <optional>

#include "engine/ui/DisplayList.h"

namespace engine {
class ResourceIndex;
}

namespace desktop {

// The colour that covers most of `surface`, over black where it is
// transparent: its pixels grouped by the upper four bits of each channel,
// the mean of the largest group. Empty for an empty surface.
std::optional<SDL_Color> mainColour(SDL_Surface* surface);

// The colour of the list's first command when that is opaque over the whole
// canvas: a rectangle's own, an image's main colour tinted as it is drawn;
// with the fills over the whole canvas that follow (veils) blended over it.
// Empty otherwise: the first frame is then drawn in full.
std::optional<SDL_Color> backdropColour(const engine::DisplayList& list, const engine::ResourceIndex& resources);

// The canvas in `colour` with black bars around it, into the back buffer.
void drawBackdrop(SDL_Renderer* renderer, const SDL_Color& colour);

}  // namespace desktop
