#include "engine/ui/CanvasTransform.h"

namespace engine {

CanvasTransform childTransform(const CanvasTransform& parent, Vec3 p, Vec2 size, Vec3 s) {
    // Local point q maps to p + c * (1 - s) + q * s in the parent's space.
    float lx = p.x + size.x * 0.5f * (1 - s.x);
    float ly = p.y + size.y * 0.5f * (1 - s.y);
    return {parent.ox + lx * parent.sx, parent.oy + ly * parent.sy, parent.sx * s.x, parent.sy * s.y};
}

CanvasTransform canvasTransformOf(const SceneObject& object) {
    CanvasTransform parent = object.parent() ? canvasTransformOf(*object.parent()) : CanvasTransform{};
    return childTransform(parent, object.position(), object.size(), object.scale());
}

RectF canvasRect(const SceneObject& object) {
    return canvasTransformOf(object).apply({0, 0, object.size().x, object.size().y});
}

}  // namespace engine
