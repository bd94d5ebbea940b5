// A game world on the navigation fixture: the main game scene (stage, Move
// and a ten-slot inventory bar) and a template for every game scene, each
// carrying a MoveMethod; tests/fixtures/navigation overrides a few of them.
#pragma once
#include <string>

#include "engine/runtime/World.h"
#include "game/navigation/Move.h"
#include "game/navigation/MoveMethod.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

struct NavigationWorld : GameWorld {
    NavigationWorld() {
        for (const std::string& name : contentNavigation().scenes())
            add("gameScenes/" + name + ".json",
                R"({"name":")" + name + R"(","rect":[0,0,720,1000],"components":[{"type":"MoveMethod"}]})");
        addFixtures("navigation");
    }

    // Starts the app and the main game scene, for a new game or a Continue,
    // and runs its first frame.
    engine::World& startMain(bool continueGame = false, const std::string& language = "en") {
        start(language);
        openMain(continueGame);
        return *world;
    }
    void openMain(bool continueGame = false) {
        if (continueGame) state().load = true;
        world->loadScene("main");
        world->step(1.0 / 60.0);
    }

    Global& state() const { return *Global::instance; }
    engine::SceneObject& stage() const { return *world->findAny("stage"); }
    Move& mover() const { return *world->findAny("Move")->getComponent<Move>(); }
    // The game scene on the stage that is not about to be destroyed.
    engine::SceneObject* shown() const {
        for (auto& child : stage().children())
            if (!child->destroyPending()) return child.get();
        return nullptr;
    }
    // Calls the command by name on the MoveMethod of the game scene shown.
    bool command(const std::string& name) const {
        return world->call(*shown()->getComponent<MoveMethod>(), name);
    }
};

}  // namespace testing_support
