// Splash: fading in, holding, fading out, requesting the title.
#include "game/shell/Splash.h"

#include "engine/runtime/World.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/OverlayPicture.h"

void Splash::onCreate() { image = takeOverlayPicture(*this, color, 0); }

void Splash::onStart() {
    variationIN = 1 / secondsIN;
    variationOUT = 1 / secondsOUT;
    invoke("FadeOut", secondsIN + delay);
    if (AdMobManager::instance) AdMobManager::instance->RequestInterstitial();
}

// The fade-in is not capped, so the fade-out starts from 1 + delay / secondsIN
// and the logo stays fully opaque until alpha falls back below 1.
void Splash::onUpdate(double dt) {
    float change = static_cast<float>(dt);
    if (fadeIn) {
        color.a += variationIN * change;
        return;
    }
    color.a -= variationOUT * change;
    if (color.a <= 0) world().requestScene(sceneName);
}

void Splash::onGui() { applyOverlayColor(image, color); }

void Splash::FadeOut() { fadeIn = false; }

void Splash::describe(engine::TypeBuilder<Splash>& t) {
    t.field("secondsIN", &Splash::secondsIN);
    t.field("secondsOUT", &Splash::secondsOUT);
    t.field("delay", &Splash::delay);
    t.field("sceneName", &Splash::sceneName);
    t.op("FadeOut", &Splash::FadeOut);
}
