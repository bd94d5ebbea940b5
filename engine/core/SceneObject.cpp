/*
 * Keeps the object tree: a parent owns its children through shared pointers, while a child points
 * back with a plain pointer. Moves go through detach and addChild, which keep both directions in
 * step and tell the host, so that it learns of changes in the tree.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneHost.h"

namespace engine {

SceneObject::SceneObject(SceneHost& host, std::string name) : host_(&host), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active) host_->noteActivated(*this);
    else host_->noteTreeChange();
}

// The returned pointer may be the last owner; dropping it destroys the object.
std::shared_ptr<SceneObject> SceneObject::detach() {
    if (!parent_) return shared_from_this();
    host_->noteTreeChange();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // Taken before the erase, which could otherwise free this object in the middle of its own
    // method.
    std::shared_ptr<SceneObject> self = *it;
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::setParent(SceneObject& newParent) { newParent.addChild(detach()); }

void SceneObject::addChild(std::shared_ptr<SceneObject> child) {
    SceneObject& c = *child;
    c.parent_ = this;
    children_.push_back(std::move(child));
    // A new, still empty object has nothing to start yet: its components
    // are announced as they are created.
    if (c.components_.empty() && c.children_.empty()) c.host_->noteTreeChange();
    else c.host_->noteActivated(c);
}

// Puts the parent back directly instead of through addChild, so the host hears of a tree change
// but not of an activation.
void SceneObject::moveLast() {
    if (!parent_) return;
    SceneObject* p = parent_;
    auto self = detach();
    parent_ = p;
    p->children_.push_back(std::move(self));
}

// Among siblings of the same name the first wins. Unlike in templates, "." has no special meaning
// here.
SceneObject* SceneObject::child(const std::string& path) const {
    const SceneObject* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(current);
}

// The topmost object is left out: "ok" in "panel" under the root gives "panel/ok".
std::string SceneObject::path() const {
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->path() + "/" + name_;
}

// The nearest source name wins, so an object inside a nested instance reports the inner template.
std::string SceneObject::owningTemplate() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->sourceName_.empty()) return o->sourceName_;
    return "";
}

void SceneObject::addComponent(std::shared_ptr<Component> component) {
    // Component::host() goes through this pointer, so it must be set before any hook runs.
    component->object_ = this;
    components_.push_back(std::move(component));
}

}  // namespace engine
