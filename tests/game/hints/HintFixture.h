// A game world with the hint panels of tests/fixtures/hints: the hint button,
// the hint page with its fourteen entries, the unlock offer, the no-ad
// notice, the hint window and the rewarded unlock, on a simulated ad network.
#pragma once
#include <string>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

struct HintWorld : GameWorld {
    engine::SimulatedAdNetwork ads;

    HintWorld() { addFixtures("hints"); }

    // Starts the world with the hint scene and runs its first frame. The
    // game counts as started, as the inventory bar would have made it.
    engine::World& begin(const std::string& language = "ja", double firstFrame = kFrame) {
        engine::World& w = start(language, &ads);
        w.instantiate("scenes/hints", w.sceneRoot());
        Global::instance->positions.assign(10, -1);
        w.step(firstFrame);
        audio.clear();
        return w;
    }

    Global& global() { return *Global::instance; }
    bool shown(const std::string& name) const { return bool(world->find(name)); }
    bool exists(const std::string& name) const { return bool(world->findAny(name)); }
    void showPanel(const std::string& name) { world->findAny(name)->setActive(true); }

    static constexpr double kFrame = 1.0 / 60.0;
};

}  // namespace testing_support
