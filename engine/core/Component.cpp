#include "engine/core/Component.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/World.h"
#include "engine/services/Log.h"

namespace engine {

World& Component::world() const { return object_->world(); }

std::string Component::typeName() const { return type_ ? type_->name : "component"; }

bool Component::destroying() const {
    for (const SceneObject* o = object_; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

void Component::invoke(const std::string& operation, double seconds) {
    World& w = world();
    std::weak_ptr<Component> weakSelf = weak_from_this();
    w.scheduler().schedule(w.now() + seconds, weakSelf, [weakSelf, operation]() {
        if (auto self = weakSelf.lock()) self->world().call(*self, operation);
    });
}

void Component::cancelInvokes() { world().scheduler().cancel(*this); }

namespace {
// Each step schedules the next one under the same owner, so cancelling or
// destroying the component ends the routine.
void scheduleStep(World& world, std::weak_ptr<Component> owner, double wait, RoutineStep step) {
    world.scheduler().schedule(world.now() + wait, owner, [owner, step]() {
        auto self = owner.lock();
        if (!self) return;
        if (std::optional<double> next = step()) scheduleStep(self->world(), owner, *next, step);
    });
}
}  // namespace

void Component::startRoutine(double firstWait, RoutineStep step) {
    scheduleStep(world(), weak_from_this(), firstWait, std::move(step));
}

void Component::contentError(const void* fieldAddress, const std::string& problem) const {
    const FieldInfo* f = type_ ? type_->fieldAt(const_cast<Component&>(*this), fieldAddress) : nullptr;
    std::string where = object_ ? object_->owningTemplate() : "";
    world().log().error("content error: " + typeName() + "." + (f ? f->name : std::string("?")) + " " + problem +
                        " (object " + (object_ ? object_->path() : std::string("?")) +
                        (where.empty() ? "" : ", in " + where) + ")");
}

void Component::setActive(const Ref<SceneObject>& target, bool active) {
    if (!target) {
        contentError(&target, active ? "is empty and cannot be shown" : "is empty and cannot be hidden");
        return;
    }
    target->setActive(active);
}

void Component::destroy(const Ref<SceneObject>& target) {
    if (target) world().destroy(target);
}

}  // namespace engine
