#include "engine/ui/HitTest.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/SceneHost.h"
#include "engine/ui/CanvasTransform.h"

namespace engine {

HitTester::HitTester(const SceneHost& host) {
    // The visit is in pre-order, so each object's parent has just been
    // placed (or is a root the visit does not include): its transform is
    // taken from the chain of ancestors kept on the way down.
    std::vector<std::pair<const SceneObject*, CanvasTransform>> chain;
    host.forEachActive([&](SceneObject& o) {
        while (!chain.empty() && chain.back().first != o.parent()) chain.pop_back();
        const CanvasTransform parent = !chain.empty() ? chain.back().second
                                       : o.parent()   ? canvasTransformOf(*o.parent())
                                                      : CanvasTransform{};
        const CanvasTransform own = childTransform(parent, o.position(), o.size(), o.scale());
        chain.emplace_back(&o, own);
        order_.push_back({&o, own.apply({0, 0, o.size().x, o.size().y})});
    });
}

Hit HitTester::at(float x, float y) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const RectF& r = it->rect;
        if (r.w <= 0 || r.h <= 0 || !r.contains(x, y)) continue;
        for (auto& c : it->object->components())
            if (c->tappable()) return {c.get(), (x - r.x) / r.w, (y - r.y) / r.h};
        for (auto& c : it->object->components())
            if (c->blocksTaps()) return {};
    }
    return {};
}

std::optional<Vec2> HitTester::tapPointFor(const SceneObject& object) const {
    if (!object.activeInHierarchy()) return std::nullopt;
    RectF r = canvasRect(object);
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    // The centre first, then a grid, so that a partly covered control is
    // still reached where it shows.
    auto reaches = [&](Vec2 p) {
        Hit hit = at(p.x, p.y);
        return hit.control && &hit.control->object() == &object;
    };
    if (Vec2 centre{r.x + r.w / 2, r.y + r.h / 2}; reaches(centre)) return centre;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            if (Vec2 p{r.x + r.w * i / 6, r.y + r.h * j / 6}; reaches(p)) return p;
    return std::nullopt;
}

Hit hitTest(const SceneHost& host, float x, float y) { return HitTester(host).at(x, y); }

std::optional<Vec2> tapPointFor(const SceneHost& host, const SceneObject& object) {
    return HitTester(host).tapPointFor(object);
}

}  // namespace engine
