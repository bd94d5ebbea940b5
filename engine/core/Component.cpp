/*
 * Gives components their delayed calls, routines and guarded operations on references, all carried
 * out through the host that their object belongs to. Scheduled work holds the component weakly, so
 * waiting never keeps it alive. These methods need object_ to be set, so a constructor cannot use
 * them.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneHost.h"
#include "engine/core/Scheduler.h"

namespace engine {

const std::string& Component::typeName() const {
    static const std::string unnamed = "component";
    return type_ ? type_->name : unnamed;
}

bool Component::destroying() const {
    for (const SceneObject* o = object_; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

// The delay counts from now: at 12.0 with 1.5 seconds the call is due at 13.5. The name is looked
// up only then, so an unknown operation shows up late.
void Component::invoke(const std::string& operation, double seconds) {
    SceneHost& h = host();
    std::weak_ptr<Component> weakSelf = weak_from_this();
    h.scheduler().schedule(h.now() + seconds, weakSelf, [weakSelf, operation]() {
        if (auto self = weakSelf.lock()) self->host().callByName(*self, operation);
    });
}

void Component::cancelInvokes() { host().scheduler().cancel(*this); }

namespace {
// Each step schedules the next one under the same owner, so cancelling or
// destroying the component ends the routine.
void scheduleStep(SceneHost& host, std::weak_ptr<Component> owner, double wait, RoutineStep step) {
    host.scheduler().schedule(host.now() + wait, owner, [owner, step]() {
        auto self = owner.lock();
        if (!self) return;
        // The next wait counts from when this step ran. The step is copied after its call, so
        // state it changed in itself carries over to the next run.
        if (std::optional<double> next = step()) scheduleStep(self->host(), owner, *next, step);
    });
}
}  // namespace

void Component::startRoutine(double firstWait, RoutineStep step) {
    scheduleStep(host(), weak_from_this(), firstWait, std::move(step));
}

// `fieldAddress` must be the address of the member itself; a local copy matches no field and
// prints as "?".
void Component::contentError(const void* fieldAddress, const std::string& problem) const {
    std::string field = type_ ? type_->fieldNameAt(const_cast<Component&>(*this), fieldAddress) : "";
    std::string where = object_ ? object_->owningTemplate() : "";
    host().log().error("content error: " + typeName() + "." + (field.empty() ? std::string("?") : field) + " " + problem +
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
    if (target) host().destroy(target);
}

}  // namespace engine
