// FadeInScreen: covers the screen when a top-level scene opens and uncovers
// it over `speed` seconds, then removes its own object. It never loads a
// scene. While it covers, it stops taps from reaching what lies below: give
// its object a full-canvas rectangle.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Picture.h"

class FadeInScreen : public engine::Component {
public:
    float speed = 1;
    float variation = 0;
    engine::Ref<engine::Picture> img;
    engine::Color color;

    void onCreate() override;
    void onUpdate(double dt) override;
    void onGui() override;
    bool blocksTaps() const override { return true; }
    bool animating() const override { return true; }

    static void describe(engine::TypeBuilder<FadeInScreen>& t);
};
