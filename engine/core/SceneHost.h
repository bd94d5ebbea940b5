// What scene objects and components need of the world they live in, and
// what the layers below the runtime reach it through: the clock and the
// scheduler, the log, the services, the lookups and bookkeeping of the tree.
// engine/runtime's World is the one host; the core never names it, and
// Component::world() hands it out only where the runtime is included.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Component;
class Log;
class Scheduler;
// The services of one world (engine/services/Services.h); the core only
// passes it on.
struct Services;

class SceneHost {
public:
    virtual Log& log() const = 0;
    virtual const Services& services() const = 0;
    virtual double now() const = 0;
    virtual Scheduler& scheduler() = 0;

    // --- tree -------------------------------------------------------------------
    // The roots, in drawing order: the current top-level scene, the objects
    // kept across loads, engine overlays (advertisement panels).
    virtual SceneObject& sceneRoot() const = 0;
    virtual SceneObject& keptRoot() const = 0;
    virtual SceneObject& overlayRoot() const = 0;
    Ref<SceneObject> createObject(const std::string& name, SceneObject& parent);
    // Adds a component of a registered type to an existing object and runs its
    // creation hook at once; null (and a logged error) for an unknown type.
    virtual std::shared_ptr<Component> addComponent(SceneObject& object, const std::string& typeName) = 0;
    template <class T>
    Ref<T> addComponent(SceneObject& object, const std::string& typeName) {
        return Ref<T>(std::dynamic_pointer_cast<T>(addComponent(object, typeName)));
    }
    // Any object by name, active or not (content references, debugging).
    virtual Ref<SceneObject> findAny(const std::string& name) const = 0;
    // Everything active in the hierarchy, in drawing order. The visit runs
    // on the tree as it stands: it must not add, remove or move objects.
    virtual void forEachActive(const std::function<void(SceneObject&)>& visit) const = 0;
    // Deferred: takes effect at the frame's destruction point.
    virtual void destroy(SceneObject& object) = 0;
    void destroy(const Ref<SceneObject>& object) {
        if (SceneObject* o = object.get()) destroy(*o);
    }
    // Calls one of the component's registered operations that takes no
    // argument (a delayed invocation); false, and logged, when it has none.
    virtual bool callByName(Component& component, const std::string& operation) = 0;

    // --- what objects and components report ---------------------------------------
    // A component was created (and has not run onCreate yet).
    virtual void noteCreated(Component& component) = 0;
    // An object was shown, hidden or moved in the tree.
    virtual void noteTreeChange() = 0;
    // ... or shown or attached to a parent: only then can components below it
    // that have not started become ready to start.
    virtual void noteActivated(SceneObject& object) = 0;

protected:
    ~SceneHost() = default;
};

}  // namespace engine
