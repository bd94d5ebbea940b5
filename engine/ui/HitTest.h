// Tap routing: the topmost active control under a canvas point receives the
// tap; a blocking panel above it stops the tap. Tapping by name goes through
// the same test, so a hidden or covered control cannot be tapped.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class SceneHost;
class Component;
class SceneObject;

struct Hit {
    Component* control = nullptr;
    float u = 0, v = 0;  // position inside the control's rectangle, 0..1
};

// The screen as taps meet it: the shown objects in drawing order with their
// canvas rectangles, taken once for many tests of the same screen (the tree
// must not change meanwhile).
class HitTester {
public:
    explicit HitTester(const SceneHost& host);
    Hit at(float x, float y) const;
    // A canvas point at which a tap reaches `object`'s control, if there is one.
    std::optional<Vec2> tapPointFor(const SceneObject& object) const;

private:
    struct Drawn {
        SceneObject* object;
        RectF rect;
    };
    std::vector<Drawn> order_;
};

Hit hitTest(const SceneHost& host, float x, float y);
// A canvas point at which a tap reaches `object`'s control, if there is one.
std::optional<Vec2> tapPointFor(const SceneHost& host, const SceneObject& object);

}  // namespace engine
