// What the engine knows about a component type: its name, factory, fields and
// public operations. Content sets fields and binds buttons by these names.
// The core sees it as the component's ComponentType.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/reflect/Values.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Bool;
    // For ComponentRef and ComponentList: the referenced component type.
    std::type_index target = typeid(void);
    std::function<void*(Component&)> address;
    // ComponentRef / ComponentList: assign from the target objects; returns
    // false when an object lacks a component of the target type.
    std::function<bool(Component&, const std::vector<SceneObject*>&)> assignComponents;
    // Binding: the argument the control supplies itself (a slider's value);
    // None means the argument comes from content.
    ArgKind suppliedArg = ArgKind::None;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct TypeInfo : ComponentType {
    std::type_index cppType = typeid(void);
    std::function<std::shared_ptr<Component>()> factory;
    // Lower runs first among the components starting in the same frame.
    int executionOrder = 0;
    // Whether the type has its own onUpdate, onGui and animating(): the frame
    // calls the hooks only of the components that have them.
    bool updates = true, drawsGui = true, animates = true;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(const std::string& fieldName) const;
    const OperationInfo* operation(const std::string& operationName) const;
    // The field whose storage is at `address` inside `component`, if any.
    const FieldInfo* fieldAt(Component& component, const void* address) const;
    std::string fieldNameAt(Component& component, const void* address) const override;
};

// The type of a component made by a TypeRegistry (null for one made otherwise).
const TypeInfo* typeInfoOf(const Component& component);

// Calls a registered operation of `component` by name; false (and a logged
// error) when the operation is unknown or the argument is of the wrong kind.
// An int goes to an operation that takes a float.
bool callOperation(Component& component, const std::string& operation, const Arg& arg = {});

}  // namespace engine
