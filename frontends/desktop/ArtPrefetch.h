// Getting the art of the next scenes ready before the player moves: when
// the game scene changes (or the window's size), every image of the scenes
// one move away, of the scene itself (objects in other states, not shown
// yet) and of the close-ups of the items carried is rasterised on the
// worker at the size it will be drawn at. So the first frame of a scene only copies textures, and
// its fade-in never shows it half drawn.
#pragma once
#include <string>

namespace engine {
struct TemplateNode;
struct CanvasTransform;
class PictureLibrary;
}  // namespace engine

namespace frontend {
class GameSession;
}

namespace desktop {

class Renderer;

class ArtPrefetch {
public:
    // After a frame: starts what the present scene's neighbours need, once per scene and window size.
    void update(frontend::GameSession& session, Renderer& renderer, int windowWidth, int windowHeight);

private:
    // Every image of the template `resource` as it would be placed under the object `parentName`.
    void prefetchTemplate(frontend::GameSession& session, Renderer& renderer, const std::string& resource,
                          const std::string& parentName);

    std::string scene_;
    int width_ = 0, height_ = 0;
};

}  // namespace desktop
