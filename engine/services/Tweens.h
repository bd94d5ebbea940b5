// The tweening facility: animates an object's scale to a target over a
// duration. The default easing is ease-out-quad. A tween of an object that
// is destroyed meanwhile just stops.
#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Tweens {
public:
    void scale(const Ref<SceneObject>& object, Vec3 target, double seconds);
    void update(double dt);
    size_t running() const { return tweens_.size(); }

    static float easeOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

private:
    struct Tween {
        Ref<SceneObject> object;
        Vec3 from, to;
        double duration, elapsed;
    };
    std::vector<Tween> tweens_;
};

}  // namespace engine
