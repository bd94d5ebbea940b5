// Tap targets through the hit test.
#include "frontends/common/TapTargets.h"

#include "engine/core/Component.h"
#include "engine/runtime/World.h"
#include "engine/ui/HitTest.h"

namespace frontend {

bool isControl(const engine::SceneObject& object) {
    for (auto& c : object.components())
        if (c->tappable()) return true;
    return false;
}

namespace {

bool named(const engine::SceneObject& o, const std::string& name) {
    if (o.name() == name) return true;
    std::string path = o.path();
    return path == name || (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                            path[path.size() - name.size() - 1] == '/');
}

}  // namespace

std::vector<TapTarget> tapTargets(const engine::World& world) {
    std::vector<TapTarget> out;
    const engine::HitTester screen(world);
    world.forEachActive([&](engine::SceneObject& o) {
        if (!isControl(o)) return;
        if (auto point = screen.tapPointFor(o)) out.push_back({&o, *point});
    });
    return out;
}

TapTarget findTapTarget(const engine::World& world, const std::string& name, std::string& problem) {
    // The first reachable control of that name in drawing order; only the
    // controls of that name go through the hit test.
    TapTarget found;
    const engine::HitTester screen(world);
    world.forEachActive([&](engine::SceneObject& o) {
        if (found.object || !isControl(o) || !named(o, name)) return;
        if (auto point = screen.tapPointFor(o)) found = {&o, *point};
    });
    if (found.object) return found;
    // Say why, from the most telling of the objects of that name.
    bool any = false, shown = false, control = false;
    world.forEachActive([&](engine::SceneObject& o) {
        if (!named(o, name)) return;
        shown = true;
        control = control || isControl(o);
    });
    any = shown || world.findAny(name);
    if (!any) problem = "no object named " + name;
    else if (!shown) problem = name + " is hidden";
    else if (!control) problem = name + " takes no taps";
    else problem = name + " is covered";
    return {};
}

}  // namespace frontend
