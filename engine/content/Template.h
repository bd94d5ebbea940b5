// A parsed, validated template: the tree of objects with their components
// and the raw field values, ready to be instantiated any number of times.
#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Geometry.h"

namespace engine {

struct TypeInfo;
struct FieldInfo;

// A plain field value (bool, int, float, text, list of texts, picture,
// colour) converted once, when the template is parsed: instantiating copies it.
using PlainValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>, Color>;

struct FieldSetting {
    const FieldInfo* field = nullptr;
    nlohmann::json value;  // as written: references and bindings resolve from it
    PlainValue plain;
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
};

}  // namespace engine
