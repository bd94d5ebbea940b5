// The kinds of value that content can give a field or pass to an operation.
#pragma once
#include <string>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

enum class FieldKind { Bool, Int, Float, Text, TextList, Object, ComponentRef, ComponentList, Picture, Color, Binding };
enum class ArgKind { None, Int, Float, Text, Object };

const char* fieldKindName(FieldKind kind);
const char* argKindName(ArgKind kind);

// A picture resource by name ("icons/icon3", "pictures/frame"); empty for none.
struct Sprite {
    std::string resource;
    bool empty() const { return resource.empty(); }
    bool operator==(const Sprite&) const = default;
};

using Arg = std::variant<std::monostate, int, float, std::string, Ref<SceneObject>>;

ArgKind argKindOf(const Arg& arg);

}  // namespace engine
