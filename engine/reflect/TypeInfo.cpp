/*
 * Looks up a type's fields and operations by linear search; the first match wins and no match
 * gives null.
 */
#include "engine/reflect/TypeInfo.h"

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

// Compares addresses within this one instance, so `address` must come from the same component.
const FieldInfo* TypeInfo::fieldAt(Component& component, const void* address) const {
    for (auto& f : fields)
        if (f.address(component) == address) return &f;
    return nullptr;
}

}  // namespace engine
