/*
 * Starts scale animations and advances them each update, dropping those that are finished or whose
 * object is gone.
 */
#include "engine/services/Tweens.h"

#include <algorithm>

namespace engine {

void Tweens::scale(const Ref<SceneObject>& object, Vec3 target, double seconds) {
    if (!object) return;
    // One tween per object: a new one replaces the old and starts from the scale reached so far.
    std::erase_if(tweens_, [&](const Tween& t) { return t.object == object; });
    if (seconds <= 0) {
        object->setScale(target);
        return;
    }
    tweens_.push_back({object, object->scale(), target, seconds, 0});
}

void Tweens::update(double dt) {
    for (auto& t : tweens_) {
        if (!t.object) continue;
        // Capping at the duration makes the last step land on the target. The division below never
        // meets zero, as scale() applies such durations at once. Halfway, k is 1 - 0.5 * 0.5 =
        // 0.75, so a scale going from 1 to 2 stands at 1.75.
        t.elapsed = std::min(t.duration, t.elapsed + dt);
        float k = easeOutQuad(float(t.elapsed / t.duration));
        t.object->setScale({t.from.x + (t.to.x - t.from.x) * k, t.from.y + (t.to.y - t.from.y) * k,
                            t.from.z + (t.to.z - t.from.z) * k});
    }
    std::erase_if(tweens_, [](const Tween& t) { return !t.object || t.elapsed >= t.duration; });
}

}  // namespace engine
