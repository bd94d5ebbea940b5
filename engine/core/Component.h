// Base class of every behaviour attached to a scene object.
//
// Lifecycle (see README.md): onCreate when its object is instantiated (tree
// pre-order, references already resolved), onStart once before its first
// frame (ordered by the type's execution order), onUpdate and onGui every
// frame while its object is active in the hierarchy, onDestroy when the
// deferred destruction takes effect.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SceneHost;
struct ComponentType;
// engine/runtime's World: what world() hands out above the runtime.
class World;

// A routine step returns the seconds to wait before it runs again, or
// nothing when the routine has finished.
using RoutineStep = std::function<std::optional<double>()>;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate(double /*dt*/) {}
    virtual void onGui() {}
    virtual void onDestroy() {}
    // True while this component changes something every frame on its own (a
    // fade counting its alpha): the front end keeps frames coming until it
    // says no more. A component that only waits for taps or timers says no.
    virtual bool animating() const { return false; }
    // True when this component's object stops taps from reaching what lies below.
    virtual bool blocksTaps() const { return false; }
    // True for controls that take taps; `tap` gets the position inside the
    // object's rectangle, 0..1 on each axis.
    virtual bool tappable() const { return false; }
    virtual void tap(float /*u*/, float /*v*/) {}

    SceneObject& object() const { return *object_; }
    SceneHost& host() const { return object_->host(); }
    // The world this component lives in, for game code. The core knows it
    // only as its SceneHost: the cast is compiled where the caller includes
    // engine/runtime/World.h, which the engine's own layers never do.
    template <class W = World>
    W& world() const {
        return static_cast<W&>(host());
    }
    const ComponentType* type() const { return type_; }
    // The registered type's name; "component" for one built without a type.
    const std::string& typeName() const;
    bool started() const { return started_; }
    // True once this component's object (or an ancestor) awaits destruction.
    bool destroying() const;

    // Delayed invocation of one of this component's registered operations.
    void invoke(const std::string& operation, double seconds);
    // Drops every pending delayed invocation and routine of this component.
    void cancelInvokes();
    // Starts a routine; its first step runs after `firstWait` seconds.
    void startRoutine(double firstWait, RoutineStep step);

    // Guarded helpers for content-set references: an empty reference is a
    // content error that is logged (naming component, field and scene) and
    // skipped, never a crash.
    void show(const Ref<SceneObject>& target) { setActive(target, true); }
    void hide(const Ref<SceneObject>& target) { setActive(target, false); }
    void setActive(const Ref<SceneObject>& target, bool active);
    // Destroying an empty or already destroyed reference does nothing.
    void destroy(const Ref<SceneObject>& target);
    // Any label type with setText(text) (engine/ui's Label): the core only
    // guards the reference, it knows nothing of labels.
    template <class L>
    void setText(const Ref<L>& label, const std::string& text) {
        if (!label) {
            contentError(&label, "is empty and cannot show a text");
            return;
        }
        label->setText(text);
    }
    // Logs "content error: <Type>.<field> ...", naming the field that the
    // reference at `fieldAddress` belongs to.
    void contentError(const void* fieldAddress, const std::string& problem) const;

    template <class T>
    Ref<T> self() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

private:
    friend class SceneObject;
    friend class World;
    friend class TypeRegistry;
    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool started_ = false;
    unsigned long long creationSeq_ = 0;
};

}  // namespace engine
