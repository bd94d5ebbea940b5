// FadeInScreen: opaque at creation, fading, then gone.
#include "game/shell/FadeInScreen.h"

#include "engine/runtime/World.h"
#include "game/shell/OverlayPicture.h"

void FadeInScreen::onCreate() {
    img = takeOverlayPicture(*this, color, 1);
    variation = 1 / speed;
    object().moveLast();
}

// No lower bound: the GUI pass removes the overlay once alpha reaches 0.
void FadeInScreen::onUpdate(double dt) { color.a -= variation * static_cast<float>(dt); }

void FadeInScreen::onGui() {
    applyOverlayColor(img, color);
    if (color.a <= 0) world().destroy(object());
}

void FadeInScreen::describe(engine::TypeBuilder<FadeInScreen>& t) { t.field("speed", &FadeInScreen::speed); }
