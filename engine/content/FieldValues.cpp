/*
 * Checks JSON values from content against the kind a field declares and converts the simple kinds
 * to C++ values. checkValueKind() comes first and answers with an empty string or a message saying
 * what was expected; plainValue() then converts without checking again. Colours go through
 * parseColor() in both steps, so what passes the check also converts. Bindings are checked against
 * the type registry, down to the operation's argument.
 */
#include "engine/content/FieldValues.h"

#include <cstdlib>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

using nlohmann::json;

// Writes `out` only on success. "#336699" gives 0.2, 0.4, 0.6 (0x33 is 51, and 51 / 255 = 0.2)
// with alpha 1.
bool parseColor(const json& value, Color& out) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // strtol stops quietly at a character it can't read, so without this test "#gg0000" would
        // pass as black.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        auto byte = [&](size_t at) { return float(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha keeps its 1 when the array has three numbers. Array components are taken as they
        // stand, not divided by 255 as the hex pairs are.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            c[i] = value[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

// Splits at the first dot, so a second one stays in the operation: "A.B.C" gives "A" and "B.C".
// With either side empty it returns false and leaves both outputs untouched.
bool splitCall(const std::string& call, std::string& type, std::string& operation) {
    size_t dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= call.size()) return false;
    type = call.substr(0, dot);
    operation = call.substr(dot + 1);
    return true;
}

namespace {

// Tests the form only: null counts as a reference to nothing, and whether a path leads to an
// object is not looked at.
bool isReference(const json& v) { return v.is_null() || v.is_string(); }

std::string checkBinding(const FieldInfo& field, const json& value, const TypeRegistry& types) {
    std::string call;
    const json* arg = nullptr;
    if (value.is_string()) {
        call = value.get<std::string>();
    } else if (value.is_object() && value.contains("call") && value["call"].is_string()) {
        call = value["call"].get<std::string>();
        for (auto& [key, v] : value.items()) {
            // Points into `value`, which outlives its use below. An explicit null still sets the
            // pointer, so it counts as an argument given.
            if (key == "arg") arg = &v;
            else if (key == "target") {
                if (!isReference(v)) return "binding target must be an object path";
            } else if (key != "call")
                return "unknown binding key \"" + key + "\"";
        }
    } else {
        return "expected \"Type.Operation\" or {\"call\": ...}";
    }
    std::string typeName, opName;
    if (!splitCall(call, typeName, opName)) return "binding \"" + call + "\" is not of the form Type.Operation";
    const TypeInfo* type = types.find(typeName);
    if (!type) return "binding names unknown component type " + typeName;
    const OperationInfo* op = type->operation(opName);
    if (!op) return "binding names unknown operation " + typeName + "." + opName;
    ArgKind expected = op->arg;
    // The control passes the argument itself when the binding fires, so the operation must take
    // exactly that kind and the content may not give another.
    if (field.suppliedArg != ArgKind::None) {
        if (expected != field.suppliedArg)
            return typeName + "." + opName + " takes " + argKindName(expected) + ", but this control passes " +
                   argKindName(field.suppliedArg);
        if (arg) return "this control passes its own argument; remove \"arg\"";
        return "";
    }
    bool ok = false;
    // Here the argument comes from the content. An Int refuses 3.0 while a Float accepts 3, and an
    // Object needs a path: null, allowed for "target", is refused.
    switch (expected) {
        case ArgKind::None: ok = !arg; break;
        case ArgKind::Int: ok = arg && arg->is_number_integer(); break;
        case ArgKind::Float: ok = arg && arg->is_number(); break;
        case ArgKind::Text: ok = arg && arg->is_string(); break;
        case ArgKind::Object: ok = arg && arg->is_string(); break;
    }
    if (!ok) return typeName + "." + opName + " takes " + argKindName(expected);
    return "";
}

}  // namespace

std::string checkValueKind(const FieldInfo& field, const json& v, const TypeRegistry& types) {
    switch (field.kind) {
        case FieldKind::Bool: return v.is_boolean() ? "" : "expected true or false";
        case FieldKind::Int: return v.is_number_integer() ? "" : "expected an integer";
        case FieldKind::Float: return v.is_number() ? "" : "expected a number";
        case FieldKind::Text: return v.is_string() ? "" : "expected a text";
        case FieldKind::TextList:
            if (!v.is_array()) return "expected a list of texts";
            for (auto& e : v)
                if (!e.is_string()) return "expected a list of texts";
            return "";
        case FieldKind::Object:
        case FieldKind::ComponentRef: return isReference(v) ? "" : "expected an object path";
        // Stricter than a single reference: null is not accepted as an element.
        case FieldKind::ComponentList:
            if (!v.is_array()) return "expected a list of object paths";
            for (auto& e : v)
                if (!e.is_string()) return "expected a list of object paths";
            return "";
        case FieldKind::Picture: return v.is_string() ? "" : "expected a picture resource name";
        case FieldKind::Color: {
            Color c;
            return parseColor(v, c) ? "" : "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
        }
        case FieldKind::Binding: return checkBinding(field, v, types);
    }
    return "";
}

// Call it only with a value that checkValueKind() accepted for the same field; get() throws on a
// wrong JSON type, and the result of parseColor() is ignored. References, component lists and
// bindings have no plain form and give a default PlainValue.
PlainValue plainValue(const FieldInfo& field, const json& v) {
    switch (field.kind) {
        case FieldKind::Bool: return v.get<bool>();
        case FieldKind::Int: return v.get<int>();
        case FieldKind::Float: return v.get<float>();
        case FieldKind::Text:
        case FieldKind::Picture: return v.get<std::string>();
        case FieldKind::TextList: return v.get<std::vector<std::string>>();
        case FieldKind::Color: {
            Color c;
            parseColor(v, c);
            return c;
        }
        default: return {};
    }
}

}  // namespace engine
