// FadeOutScreen: the overlay on the object named "FadeOut". OnStart moves it
// above its siblings and fades it in over `speed` seconds; once it is fully
// opaque it requests the top-level scene `sceneName` on every GUI pass until
// the engine switches. While the fade runs it stops every tap below it: give
// its object a full-canvas rectangle.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Picture.h"

class FadeOutScreen : public engine::Component {
public:
    float speed = 1;
    std::string sceneName;
    float variation = 0;
    engine::Ref<engine::Picture> img;
    engine::Color color;
    bool goFade = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate(double dt) override;
    void onGui() override;
    bool blocksTaps() const override { return goFade; }
    bool animating() const override { return goFade; }

    void OnStart();
    // OnStart on the FadeOutScreen of the scene object named "FadeOut"; an
    // error is logged when the loaded scenes have none.
    static void startNamed(engine::World& world);

    static void describe(engine::TypeBuilder<FadeOutScreen>& t);
};
