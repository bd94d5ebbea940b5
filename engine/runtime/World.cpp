/*
 * Drives the scene tree through time: step moves the clock on, then runs taps, starts, updates,
 * timers and the GUI pass in a fixed order, with destruction and the scene switch last. Several
 * changes made inside hooks are only recorded, in created_, activated_, destroyQueue_, taps_ and
 * requestedScene_, until the step that drains them. treeVersion_ ties tree changes to the lists of
 * activeStartedWith, which are rebuilt when it moves. A component added by name gets onCreate at
 * once, onStart from runPendingStarts when it is shown, and onDestroy from destroyNow.
 */
#include "engine/runtime/World.h"

#include <algorithm>

#include "engine/content/Config.h"
#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateCache.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Tweens.h"
#include "engine/services/ads/Ads.h"
#include "engine/services/prefs/Preferences.h"
#include "engine/ui/AdPanel.h"
#include "engine/ui/HitTest.h"

namespace engine {

namespace {

void collectPreOrder(SceneObject& object, bool activeOnly, std::vector<std::shared_ptr<SceneObject>>& out) {
    if (activeOnly && !object.activeSelf()) return;
    // The strong handles keep the collected objects alive while hooks run over the list, whatever
    // those hooks do to the tree.
    out.push_back(object.shared_from_this());
    for (auto& child : object.children()) collectPreOrder(*child, activeOnly, out);
}

// The shown objects from `object` down, in pre-order, for passes that do not
// change the tree: no handle is taken, so nothing is counted up and down.
template <class Object, class Visit>
void visitActive(Object& object, Visit& visit) {
    if (!object.activeSelf()) return;
    visit(object);
    for (auto& child : object.children()) visitActive(*child, visit);
}

}  // namespace

// services.log must be set, since log() dereferences it; step and nextFrameDue test ads and prefs
// and do without them when null.
World::World(const TypeRegistry& types, const ResourceIndex& resources, Services services,
             std::shared_ptr<TemplateCache> templates)
    : types_(types),
      resources_(resources),
      services_(services),
      templates_(templates ? std::move(templates) : std::make_shared<TemplateCache>(types, resources)),
      tweens_(std::make_unique<Tweens>()),
      adScreen_(std::make_unique<OverlayAdScreen>(*this)) {
    sceneRoot_ = makeRoot("scene");
    keptRoot_ = makeRoot("kept");
    overlayRoot_ = makeRoot("overlay");
}

World::~World() {
    for (auto* root : {sceneRoot_.get(), keptRoot_.get(), overlayRoot_.get()}) {
        // A copy, because destroyNow detaches each child from the very list being walked.
        auto children = root->children();
        for (auto& child : children) destroyNow(*child);
    }
}

std::shared_ptr<SceneObject> World::makeRoot(const std::string& name) {
    auto root = std::make_shared<SceneObject>(*this, name);
    root->setSize({kCanvasWidth, kCanvasHeight});
    return root;
}

const Config& World::config() const {
    if (!config_) {
        std::string error;
        // config_ is set even when reading reports an error, so the error is logged once and later
        // calls return the same Config.
        config_ = std::make_unique<Config>(Config::fromResources(resources_, error));
        if (!error.empty()) log().error(error);
    }
    return *config_;
}

// --- tree -----------------------------------------------------------------------

void World::noteCreated(Component& component) {
    // Numbers start at 1 and are never reused, which lets runPendingStarts use them to order
    // components of equal executionOrder.
    component.creationSeq_ = ++creationSeq_;
    created_.push_back(component.weak_from_this());
    noteTreeChange();
}

void World::noteActivated(SceneObject& object) {
    noteTreeChange();
    activated_.push_back(object.weak_from_this());
}

std::shared_ptr<Component> World::addComponent(SceneObject& object, const std::string& typeName) {
    auto component = types_.create(typeName);
    if (!component) {
        log().error("unknown component type: " + typeName);
        return nullptr;
    }
    // The component is attached before onCreate, so the hook can already reach its object. onStart
    // comes later, from runPendingStarts.
    object.addComponent(component);
    noteCreated(*component);
    component->onCreate();
    return component;
}

Ref<SceneObject> World::instantiate(const std::string& resource, SceneObject& parent) {
    return templates_->instantiate(*this, resource, parent);
}

namespace {

// The first object in pre-order under `object` (itself included) that `match`
// accepts, shown ones only when `activeOnly`; lookups run many times a frame,
// so they walk the tree without collecting it.
template <class Match>
SceneObject* firstInPreOrder(SceneObject& object, bool activeOnly, Match& match) {
    if (activeOnly && !object.activeSelf()) return nullptr;
    if (match(object)) return &object;
    for (auto& child : object.children())
        if (SceneObject* found = firstInPreOrder(*child, activeOnly, match)) return found;
    return nullptr;
}

}  // namespace

Ref<SceneObject> World::find(const std::string& name) const {
    // The parent test leaves out the roots themselves, so searching for "scene" or "kept" cannot
    // return one of them.
    auto named = [&](SceneObject& o) { return o.parent() && o.name() == name; };
    for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
        if (SceneObject* o = firstInPreOrder(*root, true, named)) return o->ref();
    return {};
}

Ref<SceneObject> World::findAny(const std::string& name) const {
    auto named = [&](SceneObject& o) { return o.parent() && o.name() == name; };
    for (auto* root : {sceneRoot_.get(), keptRoot_.get(), overlayRoot_.get()})
        if (SceneObject* o = firstInPreOrder(*root, false, named)) return o->ref();
    return {};
}

std::vector<Ref<SceneObject>> World::findWithTag(const std::string& tag) const {
    std::vector<Ref<SceneObject>> out;
    auto tagged = [&](SceneObject& o) {
        if (o.tag() == tag) out.push_back(o.ref());
        // Never accepting an object makes firstInPreOrder walk the whole shown tree, so all
        // matches are gathered.
        return false;
    };
    for (auto* root : {sceneRoot_.get(), keptRoot_.get()}) firstInPreOrder(*root, true, tagged);
    return out;
}

void World::destroy(SceneObject& object) {
    // A second request for the same object does nothing, and neither does one for an object
    // without a parent, such as a root.
    if (object.destroyPending_ || !object.parent_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.weak_from_this());
}

void World::destroyNow(SceneObject& object) {
    std::vector<std::shared_ptr<SceneObject>> subtree;
    collectPreOrder(object, false, subtree);
    // The whole subtree is marked before the first onDestroy, so every hook sees its neighbours as
    // going too, and a destroy call on one of them queues nothing.
    for (auto& o : subtree) o->destroyPending_ = true;
    // A hook may add components (never remove one): those it adds get none.
    for (auto& o : subtree)
        for (size_t i = 0, n = o->components().size(); i < n; ++i) o->components()[i]->onDestroy();
    auto keepAlive = object.detach();
}

void World::flushDestroyed() {
    // An onDestroy may queue further objects, so rounds repeat until the queue stays empty.
    // Entries already freed or detached are skipped.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : queue)
            if (auto o = weak.lock(); o && o->parent()) destroyNow(*o);
    }
}

void World::keepAcrossLoads(SceneObject& object) {
    if (object.parent() != keptRoot_.get()) object.setParent(*keptRoot_);
}

// --- top-level scenes -------------------------------------------------------------

bool World::requestScene(const std::string& name) {
    // An unknown name leaves requestedScene_ alone: after a good request for "a", a failed one for
    // "b" still switches to "a".
    if (!resources_.has("scenes/" + name)) {
        log().error("top-level scene not found: " + name);
        return false;
    }
    requestedScene_ = name;
    return true;
}

bool World::loadScene(const std::string& name) {
    if (!requestScene(name)) return false;
    switchScene();
    return true;
}

void World::switchScene() {
    if (requestedScene_.empty()) return;
    std::string name = std::move(requestedScene_);
    // Cleared before any hook runs, so a request made by an onDestroy or onCreate during this
    // switch is kept for the next one.
    requestedScene_.clear();
    auto children = sceneRoot_->children();
    for (auto& child : children) destroyNow(*child);
    // Taps still queued were aimed at the old scene and must not land on the new one.
    taps_.clear();
    sceneName_ = name;
    ++sceneSwitches_;
    instantiate("scenes/" + name, *sceneRoot_);
}

// --- frames -------------------------------------------------------------------------

void World::queueTap(float x, float y) { taps_.emplace_back(x, y); }

void World::runPendingStarts() {
    // Not started yet, its object shown in the hierarchy and nothing at or
    // above it awaiting destruction: both looked up in one walk.
    auto mayStart = [](const Component& c) {
        if (c.started_) return false;
        for (const SceneObject* o = c.object_; o; o = o->parent())
            if (!o->activeSelf() || o->destroyPending()) return false;
        return true;
    };
    std::vector<std::shared_ptr<Component>> ready;
    auto consider = [&](const std::shared_ptr<Component>& c) {
        if (c && mayStart(*c)) ready.push_back(c);
    };
    std::vector<std::weak_ptr<Component>> created;
    std::vector<std::weak_ptr<SceneObject>> activated;
    while (!created_.empty() || !activated_.empty()) {
        // Starts that create or show objects fill the member lists again while this round works on
        // the local ones, and the loop then takes another round, so those components can start
        // within the same call.
        created.swap(created_);
        activated.swap(activated_);
        created_.clear();
        activated_.clear();
        ready.clear();
        for (auto& weak : created) consider(weak.lock());
        auto considerAll = [&](const SceneObject& o) {
            for (auto& c : o.components()) consider(c);
        };
        for (auto& weak : activated) {
            auto object = weak.lock();
            // visitActive looks only from the object downwards, so hidden ancestors have to be
            // ruled out here.
            if (object && object->activeInHierarchy()) visitActive(*object, considerAll);
        }
        std::sort(ready.begin(), ready.end(), [](auto& a, auto& b) {
            const TypeInfo *ta = typeInfoOf(*a), *tb = typeInfoOf(*b);
            // A component without a type counts as order 0. Order -1 with creation number 9 starts
            // before order 0 with number 2.
            int oa = ta ? ta->executionOrder : 0, ob = tb ? tb->executionOrder : 0;
            return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
        });
        // The same component may be both new and under a shown object; its
        // two entries are side by side now (creation numbers are unique).
        ready.erase(std::unique(ready.begin(), ready.end()), ready.end());
        for (auto& c : ready) {
            // An earlier start may have hidden or destroyed it; it is looked at
            // again when its object is shown.
            if (!mayStart(*c)) continue;
            // Set before onStart, so that an onStart which hides and shows its own object cannot
            // be started a second time.
            c->started_ = true;
            noteTreeChange();
            c->onStart();
        }
    }
    // The lists keep their room for the next frame's creations.
    created.clear();
    activated.clear();
    created_.swap(created);
    activated_.swap(activated);
}

const std::vector<std::shared_ptr<Component>>& World::activeStartedWith(Hook hook) {
    // activeBuiltAt_ begins at the largest value while treeVersion_ begins at 0, so the first call
    // builds. All three lists are filled in one walk.
    if (activeBuiltAt_ != treeVersion_) {
        for (auto& list : activeStarted_) list.clear();
        auto collect = [&](const SceneObject& o) {
            for (auto& c : o.components()) {
                if (!c->started()) continue;
                const TypeInfo* t = typeInfoOf(*c);
                // A component without type information goes into every list, since nothing tells
                // which hooks it has.
                if (!t || t->updates) activeStarted_[kUpdate].push_back(c);
                if (!t || t->drawsGui) activeStarted_[kGui].push_back(c);
                if (!t || t->animates) activeStarted_[kAnimating].push_back(c);
            }
        };
        for (auto* root : {sceneRoot_.get(), keptRoot_.get(), overlayRoot_.get()})
            for (auto& child : root->children()) visitActive(*child, collect);
        activeBuiltAt_ = treeVersion_;
    }
    return activeStarted_[hook];
}

void World::step(double dt) {
    ++frames_;
    // The clock moves first, so hooks and timers in this frame see the time at its end.
    now_ += dt;

    // Taps queued by a tap handler go into the emptied list and wait for the next frame. Each tap
    // is hit-tested only after the one before has acted, so it meets the changed tree.
    auto taps = std::move(taps_);
    taps_.clear();
    for (auto [x, y] : taps)
        if (Hit hit = hitTest(*this, x, y); hit.control) hit.control->tap(hit.u, hit.v);

    // Runs before the update pass, so a component gets onStart before its first onUpdate.
    runPendingStarts();

    // An update may show or hide objects: that only marks the list to be
    // rebuilt before the next pass, so it stays as it is while it is walked.
    for (auto& c : activeStartedWith(kUpdate))
        if (!c->destroying() && c->object().activeInHierarchy()) c->onUpdate(dt);

    tweens_->update(dt);
    if (services_.ads) services_.ads->update(*this, *adScreen_, now_);
    if (services_.prefs) services_.prefs->poll();
    scheduler_.runDue(now_);

    for (auto& c : activeStartedWith(kGui))
        if (!c->destroying() && c->object().activeInHierarchy()) c->onGui();

    flushDestroyed();
    switchScene();
}

void World::advance(double seconds, double frame) {
    // Whole frames; a remainder shorter than a frame becomes one short frame,
    // so that advance(2.0) lands exactly on 2 s.
    double target = now_ + seconds;
    while (now_ + frame < target - 1e-9) step(frame);
    // With frames of 1/60 s, advance(0.04) runs two whole frames and then one of about 0.0067 s.
    // When the time divides evenly, the last whole frame is run here too; the 1e-9 margin absorbs
    // rounding.
    if (target - now_ > 1e-9) step(target - now_);
}

std::optional<double> World::nextFrameDue() {
    bool busy = !taps_.empty() || !created_.empty() || !activated_.empty() || tweens_->running() > 0 ||
                (services_.prefs && services_.prefs->writing());
    if (!busy)
        for (auto& c : activeStartedWith(kAnimating))
            if (!c->destroying() && c->object().activeInHierarchy() && c->animating()) {
                busy = true;
                break;
            }
    if (busy) return now_;
    // The earlier of the two wins: a timer due at 12.0 and an ad event at 9.5 give 9.5. With
    // neither, the result is empty.
    std::optional<double> due = scheduler_.nextDue();
    if (services_.ads)
        if (auto ad = services_.ads->nextDue(now_); ad && (!due || *ad < *due)) due = ad;
    return due;
}

void World::forEachActive(const std::function<void(SceneObject&)>& visit) const {
    // Visiting starts at the roots' children, so the three roots are never passed to visit.
    for (auto* root : {sceneRoot_.get(), keptRoot_.get(), overlayRoot_.get()})
        for (auto& child : root->children()) visitActive(*child, visit);
}

bool World::call(Component& component, const std::string& operation, const Arg& arg) {
    return callOperation(component, operation, arg);
}

}  // namespace engine
