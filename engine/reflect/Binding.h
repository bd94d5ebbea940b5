// A content-set binding of a control to a public operation: which component
// type on which object, which operation and the argument to pass. Buttons
// fire their binding when tapped; sliders pass their value instead.
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Values.h"

namespace engine {

class Component;

struct Binding {
    std::string typeName;
    std::string operation;
    // Empty target: the nearest object, from the control upwards, that
    // carries a component of typeName.
    Ref<SceneObject> target;
    bool targetSet = false;
    Arg arg;

    bool empty() const { return operation.empty(); }
    // Calls the operation; a value supplied by the control replaces `arg`.
    // Returns false (with a logged content error) when nothing can be called.
    bool fire(Component& source, const Arg* supplied = nullptr) const;
    // The component the binding would call, or null.
    Component* resolve(const Component& source) const;
};

}  // namespace engine
