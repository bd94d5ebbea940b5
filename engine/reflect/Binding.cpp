/*
 * Turns a content-set binding into a call. fire looks the component up through resolve on every
 * call, so nothing is cached between taps, and callOperation then checks the operation name and
 * the argument kind.
 */
#include "engine/reflect/Binding.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneHost.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {
Component* componentNamed(const SceneObject& object, const std::string& typeName) {
    for (auto& c : object.components())
        if (c->type() && c->type()->name == typeName) return c.get();
    return nullptr;
}
}  // namespace

Component* Binding::resolve(const Component& source) const {
    // Once targetSet is true, an empty target gives null at once, with no fallback to the walk up
    // the parents.
    if (targetSet) return target ? componentNamed(*target, typeName) : nullptr;
    for (const SceneObject* o = &source.object(); o; o = o->parent())
        if (Component* c = componentNamed(*o, typeName)) return c;
    return nullptr;
}

bool Binding::fire(Component& source, const Arg* supplied) const {
    // A binding without an operation returns false and logs nothing.
    if (empty()) return false;
    Component* target = resolve(source);
    if (!target) {
        source.host().log().error("content error: " + source.typeName() + " on " + source.object().path() +
                                   " is bound to " + typeName + "." + operation + ", but no " + typeName +
                                   " is there (in " + source.object().owningTemplate() + ")");
        return false;
    }
    return callOperation(*target, operation, supplied ? *supplied : arg);
}

}  // namespace engine
