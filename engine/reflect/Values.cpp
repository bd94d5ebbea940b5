/*
 * Turns field and argument kinds into words for messages, and tells which kind of argument an Arg
 * holds.
 */
#include "engine/reflect/Values.h"

namespace engine {

// The switch has no default, so compilers that warn about unhandled enumerators can point out a
// new kind missing here. The "?" is reached only by a value outside the enumerators.
const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Text: return "text";
        case FieldKind::TextList: return "list of texts";
        case FieldKind::Object: return "object reference";
        case FieldKind::ComponentRef: return "component reference";
        case FieldKind::ComponentList: return "list of component references";
        case FieldKind::Picture: return "picture";
        case FieldKind::Color: return "colour";
        case FieldKind::Binding: return "binding";
    }
    return "?";
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Text: return "a text";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

ArgKind argKindOf(const Arg& arg) {
    // The numbers are positions in the Arg variant, so reordering its alternatives means changing
    // these cases. Arg(2.5f) has index 2 and gives Float; an empty Arg has index 0 and falls to
    // None.
    switch (arg.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Text;
        case 4: return ArgKind::Object;
        default: return ArgKind::None;
    }
}

}  // namespace engine
