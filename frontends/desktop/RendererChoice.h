// The window's SDL renderer. Where OpenGL could only be Mesa's software
// rasteriser (no graphics device to draw with, or LIBGL_ALWAYS_SOFTWARE), an
// X11 window is drawn by SDL's own software renderer into the window's
// shared-memory image instead: the same pictures, without loading Mesa and
// LLVM, which held the first frame back by tens of milliseconds. What the
// player asked SDL for through its variables (SDL_RENDER_DRIVER,
// SDL_FRAMEBUFFER_ACCELERATION) still wins.
#pragma once
#include <SDL.h>

#include <string>

namespace desktop {

// True when `deviceDir` (the system's /dev) has no device an OpenGL driver
// draws with in hardware (DRM nodes, NVIDIA's, WSL's), or when
// `alwaysSoftware` (LIBGL_ALWAYS_SOFTWARE) is set to anything but "0".
bool openGlIsSoftwareOnly(const std::string& deviceDir, const char* alwaysSoftware);

// The renderer for `window` (SDL is initialised); null with SDL's error.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace desktop
