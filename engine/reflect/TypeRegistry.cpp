/*
 * Keeps the registered types under two keys and makes components from them. byName_ owns each
 * TypeInfo, while byCppType_ only points at it.
 */
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
    // Must come before the move below, which leaves `info` empty.
    byCppType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index cppType) const {
    auto it = byCppType_.find(cppType);
    return it == byCppType_.end() ? nullptr : it->second;
}

std::shared_ptr<Component> TypeRegistry::create(const std::string& name) const {
    const TypeInfo* info = find(name);
    return info ? create(*info) : nullptr;
}

std::shared_ptr<Component> TypeRegistry::create(const TypeInfo& type) const {
    auto component = type.factory();
    // Components point back at the registry's entry, so it must outlive them.
    component->type_ = &type;
    return component;
}

}  // namespace engine
