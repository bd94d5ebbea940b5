// The world: the scene tree, the virtual clock, the frame loop, top-level
// scene switching and the services every component reaches. It is the
// SceneHost of its objects, which is all the engine below the runtime sees.
//
// One frame (step): taps -> pending starts -> update -> tweens -> due timers
// and routines (and the ad network) -> GUI pass -> deferred destruction ->
// top-level scene switch. The display list is built from the tree after the
// frame. See README.md.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/reflect/Values.h"
#include "engine/services/Services.h"

namespace engine {

class TypeRegistry;
class ResourceIndex;
class TemplateCache;
class Tweens;
class Config;
class AdScreen;

class World final : public SceneHost {
public:
    // `templates` lets the worlds of one session share the parsed templates
    // (they depend only on the types and the resources); none: its own.
    World(const TypeRegistry& types, const ResourceIndex& resources, Services services,
          std::shared_ptr<TemplateCache> templates = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Log& log() const override { return *services_.log; }
    const Services& services() const override { return services_; }
    Preferences& prefs() const { return *services_.prefs; }
    Audio& audio() const { return *services_.audio; }
    AdNetwork* ads() const { return services_.ads; }
    Platform& platform() const { return *services_.platform; }
    Locale& locale() const { return *services_.locale; }
    const TypeRegistry& types() const { return types_; }
    const ResourceIndex& resources() const { return resources_; }
    TemplateCache& templates() const { return *templates_; }
    // The content's configuration (resource "config"), read once.
    const Config& config() const;

    // --- tree --------------------------------------------------------------
    // The current top-level scene; objects kept across loads; engine overlays
    // (advertisement panels) drawn above everything.
    SceneObject& sceneRoot() const override { return *sceneRoot_; }
    SceneObject& keptRoot() const override { return *keptRoot_; }
    SceneObject& overlayRoot() const override { return *overlayRoot_; }

    using SceneHost::addComponent;
    std::shared_ptr<Component> addComponent(SceneObject& object, const std::string& typeName) override;
    // Instantiates the template at `resource` under `parent` with local
    // position 0 and scale 1; empty when the resource is not found.
    Ref<SceneObject> instantiate(const std::string& resource, SceneObject& parent);

    // Active objects of the loaded scenes, by name (first in tree order).
    Ref<SceneObject> find(const std::string& name) const;
    // Any object by name, active or not (content references, debugging).
    Ref<SceneObject> findAny(const std::string& name) const override;
    std::vector<Ref<SceneObject>> findWithTag(const std::string& tag) const;
    // Deferred: takes effect at the frame's destruction point.
    using SceneHost::destroy;
    void destroy(SceneObject& object) override;
    void keepAcrossLoads(SceneObject& object);
    void noteCreated(Component& component) override;
    void noteTreeChange() override { ++treeVersion_; }
    void noteActivated(SceneObject& object) override;

    // --- top-level scenes ----------------------------------------------------
    // Requests a switch at the end of the frame; many requests in one frame
    // give one switch (the last name wins). Returns false for unknown names.
    bool requestScene(const std::string& name);
    // Loads a top-level scene at once (start of the program, tests).
    bool loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    int sceneSwitches() const { return sceneSwitches_; }

    // --- time and frames ---------------------------------------------------------
    double now() const override { return now_; }
    void step(double dt);
    // Steps frames of `frame` seconds until `seconds` have passed.
    void advance(double seconds, double frame = 1.0 / 60.0);
    Scheduler& scheduler() override { return scheduler_; }
    // The virtual time by which the next frame must run: now while something
    // animates (a tween, a fade, a component waiting to start); the next
    // timed event (delayed invocation, routine, ad network) otherwise; nothing
    // while the world is still, so that a front end can sleep until input.
    std::optional<double> nextFrameDue();
    Tweens& tweens() const { return *tweens_; }
    unsigned long long frameCount() const { return frames_; }

    // --- input -------------------------------------------------------------------
    // Taps are queued and reach the topmost button under the point at the start
    // of the next frame.
    void queueTap(float x, float y);

    // Calls a registered operation by name; false (and a logged error) when the
    // operation is unknown or the argument is of the wrong kind.
    bool call(Component& component, const std::string& operation, const Arg& arg = {});
    bool callByName(Component& component, const std::string& operation) override { return call(component, operation); }


    // Everything active in the hierarchy, in drawing order.
    void forEachActive(const std::function<void(SceneObject&)>& visit) const override;

private:
    void runPendingStarts();
    // The started components active in the hierarchy that have their own
    // `hook`, in drawing order: rebuilt at the start of a pass only when the
    // tree or the set of started components changed since it was last built.
    enum Hook { kUpdate, kGui, kAnimating, kHooks };
    const std::vector<std::shared_ptr<Component>>& activeStartedWith(Hook hook);
    // Bumped when an object is shown, hidden or moved in the tree, or a
    // component is created or started.
    unsigned long long treeVersion_ = 0, activeBuiltAt_ = ~0ull;
    std::vector<std::shared_ptr<Component>> activeStarted_[kHooks];
    void flushDestroyed();
    void destroyNow(SceneObject& object);
    void switchScene();
    std::shared_ptr<SceneObject> makeRoot(const std::string& name);

    const TypeRegistry& types_;
    const ResourceIndex& resources_;
    Services services_;
    std::shared_ptr<TemplateCache> templates_;
    std::unique_ptr<Tweens> tweens_;
    // Where the ad network shows its panels: this world's overlay.
    std::unique_ptr<AdScreen> adScreen_;
    mutable std::unique_ptr<Config> config_;
    std::shared_ptr<SceneObject> sceneRoot_, keptRoot_, overlayRoot_;
    Scheduler scheduler_;
    // Components that may start before the next frame: those created since
    // the last check, and the not yet started ones under objects shown or
    // attached since then. A component whose object is hidden waits, unlisted,
    // until an object above it is shown.
    std::vector<std::weak_ptr<Component>> created_;
    std::vector<std::weak_ptr<SceneObject>> activated_;
    std::vector<std::weak_ptr<SceneObject>> destroyQueue_;
    std::vector<std::pair<float, float>> taps_;
    std::string sceneName_, requestedScene_;
    int sceneSwitches_ = 0;
    double now_ = 0;
    unsigned long long frames_ = 0;
    unsigned long long creationSeq_ = 0;
};

}  // namespace engine
