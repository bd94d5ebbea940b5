// Splash: the first top-level scene's logo. Fades in over `secondsIN`, holds
// for `delay` (its alpha still rising above 1), fades out over `secondsOUT`
// and then requests the title scene `sceneName`. At its start it asks the
// advertisement manager to prepare the first interstitial.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Picture.h"

class Splash : public engine::Component {
public:
    float secondsIN = 1;
    float secondsOUT = 1;
    float delay = 0;
    std::string sceneName;
    engine::Color color;
    engine::Ref<engine::Picture> image;
    float variationIN = 0;
    float variationOUT = 0;
    bool fadeIn = true;

    void onCreate() override;
    void onStart() override;
    void onUpdate(double dt) override;
    void onGui() override;
    // Both phases count every frame, also while the picture is past full
    // colour and nothing is seen to change.
    bool animating() const override { return true; }

    static void describe(engine::TypeBuilder<Splash>& t);

private:
    // Run only by the delayed invocation that the start schedules.
    void FadeOut();
};
