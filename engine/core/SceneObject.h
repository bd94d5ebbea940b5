// A node of the scene tree: name, tag, active flag, a rectangle in its
// parent's space, a scale about the rectangle's centre, children in drawing
// order and the components attached to it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneHost;
class World;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(SceneHost& host, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    SceneHost& host() const { return *host_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Position of the rectangle's top-left corner in the parent's space.
    Vec3 position() const { return position_; }
    void setPosition(Vec3 p) { position_ = p; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 s) { scale_ = s; }

    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    // Re-parents this object as the last child of newParent.
    void setParent(SceneObject& newParent);
    // Attaches a new object, not yet in any tree, as the last child; the
    // same as child->setParent(*this), without taking another handle on it.
    void addChild(std::shared_ptr<SceneObject> child);
    // Moves this object last among its siblings, so it is drawn above them.
    void moveLast();
    // Child by slash-separated path of names ("AboutBG/itemname"); null if absent.
    SceneObject* child(const std::string& path) const;
    // Path of names from the top of the tree, for messages.
    std::string path() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void addComponent(std::shared_ptr<Component> component);
    // Room for the children and components about to be attached (a template's).
    void reserve(size_t children, size_t components) {
        children_.reserve(children);
        components_.reserve(components);
    }
    template <class T>
    Ref<T> getComponent() const {
        for (auto& c : components_)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return Ref<T>(typed);
        return {};
    }
    template <class T>
    Ref<T> getComponentInChildren() const {
        if (auto own = getComponent<T>()) return own;
        for (auto& child : children_)
            if (auto found = child->getComponentInChildren<T>()) return found;
        return {};
    }

    bool destroyPending() const { return destroyPending_; }
    Ref<SceneObject> ref() { return Ref<SceneObject>(weak_from_this()); }

    // The resource this object was instantiated from, when it is a template root.
    const std::string& sourceName() const { return sourceName_; }
    void setSourceName(std::string s) { sourceName_ = std::move(s); }
    // The nearest template name above (or at) this object, for error messages.
    std::string owningTemplate() const;

private:
    friend class World;
    std::shared_ptr<SceneObject> detach();

    SceneHost* host_;
    std::string name_;
    std::string tag_;
    std::string sourceName_;
    bool active_ = true;
    bool destroyPending_ = false;
    Vec3 position_;
    Vec2 size_{0, 0};
    Vec3 scale_{1, 1, 1};
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
