// What the core knows of a component's type: its name and, for the messages
// of content errors, which of its fields is stored at an address. The full
// description (factory, fields and operations by name) is engine/reflect's
// TypeInfo, the one kind of ComponentType there is.
#pragma once
#include <string>

namespace engine {

class Component;

struct ComponentType {
    virtual ~ComponentType() = default;

    std::string name;

    // The name of the field of `component` whose storage is at `address`;
    // empty when none is.
    virtual std::string fieldNameAt(Component& component, const void* address) const = 0;
};

}  // namespace engine
