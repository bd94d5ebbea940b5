/*
 * Creates objects owned by their parent; the caller gets only a weak handle.
 */
#include "engine/core/SceneHost.h"

namespace engine {

Ref<SceneObject> SceneHost::createObject(const std::string& name, SceneObject& parent) {
    auto object = std::make_shared<SceneObject>(*this, name);
    object->setParent(parent);
    return object->ref();
}

}  // namespace engine
