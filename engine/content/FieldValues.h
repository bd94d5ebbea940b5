// How content writes each kind of field value in JSON, and its checks.
//   bool: true/false      int: 3         float: 0.5       text: "abc"
//   list of texts: ["a", "b"]            picture: "icons/icon3"
//   colour: "#rrggbb", "#rrggbbaa" or [r, g, b, a] with 0..1 components
//   object / component reference: "." (the template root), "a/b" (a path
//     of child names from the root), "#Name" (an object of the loaded
//     scenes by name, such as "#Item"), "" or null (empty)
//   list of component references: ["wheel0/text", "wheel1/text"]
//   binding: "Type.Operation" or {"call": "Type.Operation", "arg": 3,
//     "target": "path"}; without target, the nearest object upwards that
//     carries the type.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "engine/core/Geometry.h"

namespace engine {

struct FieldInfo;
class TypeRegistry;

bool parseColor(const nlohmann::json& value, Color& out);
// The value of a plain field, once its kind is checked; empty for the kinds
// that refer to objects (they resolve when a template is instantiated).
PlainValue plainValue(const FieldInfo& field, const nlohmann::json& value);
// The binding's "Type.Operation" split in two; false when malformed.
bool splitCall(const std::string& call, std::string& type, std::string& operation);
// Problems with the value's JSON kind for the field ("" when fine). Checks
// of paths and resources happen once the whole template is known.
std::string checkValueKind(const FieldInfo& field, const nlohmann::json& value, const TypeRegistry& types);

}  // namespace engine
