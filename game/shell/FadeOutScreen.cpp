// FadeOutScreen: transparent and idle until OnStart, then fading in, then
// opaque and requesting the next top-level scene.
#include "game/shell/FadeOutScreen.h"

#include "engine/content/ResourceIndex.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/shell/OverlayPicture.h"

void FadeOutScreen::onCreate() {
    img = takeOverlayPicture(*this, color, 0);
    if (!world().resources().has("scenes/" + sceneName))
        contentError(&sceneName, "names no top-level scene: \"" + sceneName + "\"");
}

// goFade starts cleared at construction instead of here: a button tapped in
// the scene's very first frame runs before the starts of that frame, and
// clearing the flag now would swallow that tap's fade.
void FadeOutScreen::onStart() { variation = 1 / speed; }

// No upper bound: the GUI pass loads the next scene once alpha reaches 1.
void FadeOutScreen::onUpdate(double dt) {
    if (goFade) color.a += variation * static_cast<float>(dt);
}

void FadeOutScreen::onGui() {
    applyOverlayColor(img, color);
    if (color.a >= 1) world().requestScene(sceneName);
}

void FadeOutScreen::OnStart() {
    object().moveLast();
    goFade = true;
}

void FadeOutScreen::startNamed(engine::World& world) {
    engine::Ref<engine::SceneObject> overlay = world.find("FadeOut");
    engine::Ref<FadeOutScreen> fade = overlay ? overlay->getComponent<FadeOutScreen>() : engine::Ref<FadeOutScreen>();
    if (!fade) {
        world.log().error("content error: no active object \"FadeOut\" with a FadeOutScreen in scene \"" +
                          world.sceneName() + "\"");
        return;
    }
    fade->OnStart();
}

void FadeOutScreen::describe(engine::TypeBuilder<FadeOutScreen>& t) {
    t.field("speed", &FadeOutScreen::speed);
    t.field("sceneName", &FadeOutScreen::sceneName);
    t.op("OnStart", &FadeOutScreen::OnStart);
}
