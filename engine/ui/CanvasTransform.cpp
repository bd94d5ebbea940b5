#include "engine/ui/CanvasTransform.h"

namespace engine {

CanvasTransform canvasTransformOf(const SceneObject& object) {
    CanvasTransform parent = object.parent() ? canvasTransformOf(*object.parent()) : CanvasTransform{};
    Vec3 p = object.position();
    Vec2 size = object.size();
    Vec3 s = object.scale();
    // Local point q maps to p + c * (1 - s) + q * s in the parent's space.
    float lx = p.x + size.x * 0.5f * (1 - s.x);
    float ly = p.y + size.y * 0.5f * (1 - s.y);
    return {parent.ox + lx * parent.sx, parent.oy + ly * parent.sy, parent.sx * s.x, parent.sy * s.y};
}

RectF canvasRect(const SceneObject& object) {
    return canvasTransformOf(object).apply({0, 0, object.size().x, object.size().y});
}

}  // namespace engine
