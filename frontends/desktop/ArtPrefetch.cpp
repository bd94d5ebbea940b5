/*
 * Finds the images that the present scene, its exits and the carried items' close-ups would draw,
 * and hands each to the renderer with the canvas rectangle it would fill. The window loop calls
 * update() after each drawn frame; it returns at once unless the scene or window size differs from
 * the pair it remembers. prefetchTemplate() then repeats the layout arithmetic on the parsed
 * templates, creating no objects. Replacing the ArtPrefetch with a new one, as a reload does,
 * forgets the pair and makes the next update() start over.
 */
#include "frontends/desktop/ArtPrefetch.h"

#include <functional>

#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/World.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/PictureLibrary.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/Reachability.h"
#include "frontends/desktop/Renderer.h"
#include "game/state/Global.h"

namespace desktop {

namespace {

// The image a Picture setting draws: its sprite's image, else its own.
std::string imageOf(const engine::ComponentSetting& picture, engine::PictureLibrary& pictures) {
    std::string image;
    for (auto& f : picture.fields) {
        if (!f.value.is_string()) continue;
        // The order of the fields does not matter: this image is held while the loop goes on, and
        // a sprite with an image of its own returns at once in its place. A sprite that is unknown
        // or has no image leaves this one standing.
        if (f.field->name == "image" && image.empty()) image = f.value.get<std::string>();
        if (f.field->name == "sprite")
            if (const engine::PictureDef* def = pictures.find(f.value.get<std::string>()))
                if (!def->image.empty()) return def->image;
    }
    return image;
}

}  // namespace

void ArtPrefetch::update(frontend::GameSession& session, Renderer& renderer, int windowWidth, int windowHeight) {
    std::string scene = session.gameScene();
    if (scene == scene_ && windowWidth == width_ && windowHeight == height_) return;
    // Remembered before the early returns below, so a scene without a template is not looked up
    // again after every frame.
    scene_ = scene;
    width_ = windowWidth;
    height_ = windowHeight;
    // Comes before the empty check, so leaving the game scenes also drops what was requested for
    // the last one.
    renderer.dropPrefetches();
    if (scene.empty()) return;
    auto present = session.templates().get("gameScenes/" + scene);
    if (!present) return;
    prefetchTemplate(session, renderer, "gameScenes/" + scene, "stage");
    for (const std::string& next : frontend::sceneExits(*present, session.navigation()))
        prefetchTemplate(session, renderer, "gameScenes/" + next, "stage");
    // The close-ups of the items carried, which the examine button opens over the stage.
    if (Global::instance)
        for (size_t item = 0; item < Global::instance->status.size(); ++item)
            if (Global::instance->status[item] == "got")
                prefetchTemplate(session, renderer, "about/Item" + std::to_string(item), "About");
}

void ArtPrefetch::prefetchTemplate(frontend::GameSession& session, Renderer& renderer, const std::string& resource,
                                   const std::string& parentName) {
    auto parsed = session.templates().get(resource);
    engine::Ref<engine::SceneObject> stage = session.world().findAny(parentName);
    if (!parsed || !stage) return;
    // A template is placed under its parent at position 0 and scale 1, as the instantiation does.
    std::function<void(const engine::TemplateNode&, const engine::CanvasTransform&, engine::Vec2, bool)> walk =
        [&](const engine::TemplateNode& node, const engine::CanvasTransform& parent, engine::Vec2 parentSize, bool root) {
            // A node without a rectangle takes on its parent's size, and passes it to its own
            // children.
            engine::Vec2 size = node.hasRect ? engine::Vec2{node.rect.w, node.rect.h} : parentSize;
            engine::CanvasTransform own =
                root ? engine::childTransform(parent, {0, 0, 0}, size, {1, 1, 1})
                     : engine::childTransform(parent, {node.rect.x, node.rect.y, 0}, size, node.scale);
            for (auto& c : node.components)
                if (c.type->name == "Picture")
                    if (std::string image = imageOf(c, session.pictures()); !image.empty())
                        renderer.prefetch(image, own.apply({0, 0, size.x, size.y}));
            for (auto& child : node.children) walk(child, own, size, false);
        };
    walk(parsed->root, engine::canvasTransformOf(*stage), stage->size(), true);
}

}  // namespace desktop
