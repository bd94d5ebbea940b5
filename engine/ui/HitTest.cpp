#include "engine/ui/HitTest.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneHost.h"
#include "engine/ui/CanvasTransform.h"

namespace engine {

namespace {

std::vector<SceneObject*> drawingOrder(const SceneHost& host) {
    std::vector<SceneObject*> order;
    host.forEachActive([&](SceneObject& o) { order.push_back(&o); });
    return order;
}

Hit topmostAt(const std::vector<SceneObject*>& order, float x, float y) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject& o = **it;
        RectF r = canvasRect(o);
        if (r.w <= 0 || r.h <= 0 || !r.contains(x, y)) continue;
        for (auto& c : o.components())
            if (c->tappable()) return {c.get(), (x - r.x) / r.w, (y - r.y) / r.h};
        for (auto& c : o.components())
            if (c->blocksTaps()) return {};
    }
    return {};
}

}  // namespace

Hit hitTest(const SceneHost& host, float x, float y) { return topmostAt(drawingOrder(host), x, y); }

std::optional<Vec2> tapPointFor(const SceneHost& host, const SceneObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    RectF r = canvasRect(object);
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    // The centre first, then a grid, so that a partly covered control is
    // still reached where it shows.
    std::vector<Vec2> samples = {{r.x + r.w / 2, r.y + r.h / 2}};
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) samples.push_back({r.x + r.w * i / 6, r.y + r.h * j / 6});
    const std::vector<SceneObject*> order = drawingOrder(host);
    for (auto p : samples) {
        Hit hit = topmostAt(order, p.x, p.y);
        if (hit.control && &hit.control->object() == &object) return p;
    }
    return std::nullopt;
}

}  // namespace engine
