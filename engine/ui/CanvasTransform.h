// Where an object lands on the canvas: each object's rectangle sits at its
// position in the parent's space and is scaled about its own centre, and
// children live in that scaled space.
#pragma once
#include "engine/core/Geometry.h"
#include "engine/core/SceneObject.h"

namespace engine {

struct CanvasTransform {
    float ox = 0, oy = 0, sx = 1, sy = 1;
    RectF apply(RectF local) const { return {ox + local.x * sx, oy + local.y * sy, local.w * sx, local.h * sy}; }
};

// The space of a child at `position` (its rectangle's corner), `size` and
// `scale` inside `parent`'s space.
CanvasTransform childTransform(const CanvasTransform& parent, Vec3 position, Vec2 size, Vec3 scale);
CanvasTransform canvasTransformOf(const SceneObject& object);
// The object's own rectangle on the canvas.
RectF canvasRect(const SceneObject& object);

}  // namespace engine
