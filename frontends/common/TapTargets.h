// The objects a tap can reach right now, found through the engine's hit
// test, so that the text front end and scripts can tap only what a finger
// could: nothing hidden, nothing under a blocking panel.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace frontend {

struct TapTarget {
    engine::SceneObject* object = nullptr;
    engine::Vec2 point;  // a canvas point at which a tap reaches the object
};

// True when the object carries a component a tap can reach (a control).
bool isControl(const engine::SceneObject& object);

// Every reachable control, in drawing order.
std::vector<TapTarget> tapTargets(const engine::World& world);

// The reachable control named `name` (an object name or a path such as
// "stage/room1/door"); otherwise empty, with `problem` saying why not.
TapTarget findTapTarget(const engine::World& world, const std::string& name, std::string& problem);

}  // namespace frontend
