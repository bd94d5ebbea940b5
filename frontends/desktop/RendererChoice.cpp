/*
 * Creates the window's renderer, trying SDL's software one first on X11 when no hardware device
 * for OpenGL is found. `createWindowRenderer` checks the video driver, then asks
 * `openGlIsSoftwareOnly`, which looks at the override variable before the device files.
 */
#include "frontends/desktop/RendererChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

bool hasEntryStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::error_code failure;
    // With the error code, a folder that does not exist gives an empty listing, so the answer is
    // false instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, failure))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

bool openGlIsSoftwareOnly(const std::string& deviceDir, const char* alwaysSoftware) {
    // "1" settles it as true; null, empty and "0" go on to the device check.
    if (alwaysSoftware && *alwaysSoftware && std::strcmp(alwaysSoftware, "0") != 0) return true;
    std::filesystem::path dev(deviceDir);
    std::error_code failure;
    for (const char* node : {"nvidiactl", "dxg"})
        if (std::filesystem::exists(dev / node, failure)) return false;
    return !hasEntryStartingWith(dev / "dri", "renderD") && !hasEntryStartingWith(dev / "dri", "card");
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    const char* video = SDL_GetCurrentVideoDriver();
    // Other video drivers have no window image to draw into, or choose well by themselves.
    bool x11 = video && std::strcmp(video, "x11") == 0;
    if (x11 && openGlIsSoftwareOnly("/dev", std::getenv("LIBGL_ALWAYS_SOFTWARE"))) {
        // Both: SDL would otherwise try an OpenGL texture for the window image.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
        // The hints would bind the second attempt as well, so they are reset to let SDL choose.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace desktop
