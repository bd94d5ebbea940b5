// The set of component types content may use. A new registry is empty: each
// layer registers its own types (the engine's UI and audio components with
// engine::registerUiTypes, the game's with registerGameTypes), and each test
// only those it needs.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    // Registers C under `name`; C provides static void describe(TypeBuilder<C>&).
    template <class C>
    TypeRegistry& add(const std::string& name) {
        return add<C>(name, [](TypeBuilder<C>& builder) { C::describe(builder); });
    }
    // The same with the fields and operations that `describe` lists, for a
    // type whose operations come from content (one per row of a table).
    template <class C, class Describe>
    TypeRegistry& add(const std::string& name, Describe describe) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->cppType = typeid(C);
        info->factory = []() -> std::shared_ptr<Component> { return std::make_shared<C>(); };
        // &C::hook names Component's own hook unless C or a base between overrides it.
        info->updates = !std::is_same_v<decltype(&C::onUpdate), void (Component::*)(double)>;
        info->drawsGui = !std::is_same_v<decltype(&C::onGui), void (Component::*)()>;
        info->animates = !std::is_same_v<decltype(&C::animating), bool (Component::*)() const>;
        TypeBuilder<C> builder(*info);
        describe(builder);
        insert(std::move(info));
        return *this;
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index cppType) const;
    // Creates a component of the named type; null when the name is unknown.
    std::shared_ptr<Component> create(const std::string& name) const;
    std::shared_ptr<Component> create(const TypeInfo& type) const;
    template <class C>
    std::shared_ptr<C> create() const {
        const TypeInfo* info = find(typeid(C));
        return info ? std::static_pointer_cast<C>(create(info->name)) : nullptr;
    }
    const std::map<std::string, std::unique_ptr<TypeInfo>>& types() const { return byName_; }

private:
    void insert(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, const TypeInfo*> byCppType_;
};

}  // namespace engine
