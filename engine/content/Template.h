// A parsed, validated template: the tree of objects with their components
// and the raw field values, ready to be instantiated any number of times.
#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Geometry.h"
#include "engine/reflect/Values.h"

namespace engine {

struct TypeInfo;
struct FieldInfo;

// A plain field value (bool, int, float, text, list of texts, picture,
// colour) converted once, when the template is parsed: instantiating copies it.
using PlainValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>, Color>;

// An object a reference names, worked out once when the template is parsed:
// one of the template's own objects by its place in pre-order (the root is
// 0), an object of the loaded scenes by name ("#Item", looked up when the
// template is instantiated), or none ("" or null).
struct ObjectPath {
    enum class Kind { None, InTemplate, Named };
    Kind kind = Kind::None;
    size_t node = 0;   // InTemplate
    std::string name;  // Named, without the '#'
};

// A binding as written, taken apart once: "Type.Operation", the target
// when one is given, and the argument (an object one as a path).
struct BindingSetting {
    std::string typeName, operation;
    bool targetSet = false;
    ObjectPath target;
    Arg arg;  // no argument, or one that is not an object
    bool argIsObject = false;
    ObjectPath argObject;
};

struct FieldSetting {
    const FieldInfo* field = nullptr;
    nlohmann::json value;  // as written
    PlainValue plain;
    // Object and component references (a list: one per entry) and bindings,
    // resolved against each instance from these.
    std::vector<ObjectPath> targets;
    BindingSetting binding;
};

struct ComponentSetting {
    const TypeInfo* type = nullptr;
    std::vector<FieldSetting> fields;
};

struct TemplateNode {
    std::string name;
    std::string tag;
    bool active = true;
    RectF rect{0, 0, 0, 0};
    bool hasRect = false;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentSetting> components;
    std::vector<TemplateNode> children;
};

struct Template {
    std::string resource;
    std::string file;
    TemplateNode root;
    // How many objects and components one instance holds.
    size_t objects = 0, components = 0;
};

}  // namespace engine
