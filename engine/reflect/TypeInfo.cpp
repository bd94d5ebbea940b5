/*
 * Finds a component type's fields and operations by name or address, and calls operations by name.
 * callOperation gets the TypeInfo through typeInfoOf, then the operation, and matches the
 * argument's kind before it runs the stored function.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneHost.h"

namespace engine {

const FieldInfo* TypeInfo::field(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(const std::string& operationName) const {
    for (auto& o : operations)
        if (o.name == operationName) return &o;
    return nullptr;
}

const FieldInfo* TypeInfo::fieldAt(Component& component, const void* address) const {
    // f.address gives the field's storage inside this very component, so the match is by pointer
    // and holds for that instance alone.
    for (auto& f : fields)
        if (f.address(component) == address) return &f;
    return nullptr;
}

std::string TypeInfo::fieldNameAt(Component& component, const void* address) const {
    const FieldInfo* f = fieldAt(component, address);
    return f ? f->name : "";
}

const TypeInfo* typeInfoOf(const Component& component) {
    // Only a registry gives a component its type, and it gives a TypeInfo.
    return static_cast<const TypeInfo*>(component.type());
}

bool callOperation(Component& component, const std::string& operation, const Arg& arg) {
    const TypeInfo* type = typeInfoOf(component);
    const OperationInfo* op = type ? type->operation(operation) : nullptr;
    Log& log = component.host().log();
    if (!op) {
        log.error("no operation " + operation + " on " + component.typeName());
        return false;
    }
    Arg actual = arg;
    // Only int to float converts: 3 becomes 3.0f, while a float given to an Int operation fails
    // the kind check below.
    if (op->arg == ArgKind::Float && std::holds_alternative<int>(arg)) actual = float(std::get<int>(arg));
    if (argKindOf(actual) != op->arg) {
        log.error(component.typeName() + "." + operation + " takes " + argKindName(op->arg) + ", not " +
                  argKindName(argKindOf(actual)));
        return false;
    }
    op->call(component, actual);
    return true;
}

}  // namespace engine
