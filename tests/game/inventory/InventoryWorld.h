// A game world on the inventory fixture: the main game scene with its stage,
// inventory bar, close-up parent and message popup, started for a new game
// or a Continue.
#pragma once
#include <string>

#include "engine/runtime/World.h"
#include "engine/ui/Picture.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

struct InventoryWorld : GameWorld {
    InventoryWorld() { addFixtures("inventory"); }

    // Starts the world and runs the main game scene's first frame.
    engine::World& startMain(const std::string& language = "en") {
        start(language);
        openMain();
        return *world;
    }
    // Loads the main game scene again, as the title's Continue does when
    // `continueGame` is set.
    void openMain(bool continueGame = false) {
        if (continueGame) state().load = true;
        world->loadScene("main");
        world->step(1.0 / 60.0);
    }

    Item& bar() const { return *Item::find(*world); }
    Global& state() const { return *Global::instance; }

    engine::SceneObject& slot(int index) const { return *world->findAny("icon" + std::to_string(index)); }
    bool slotShown(int index) const { return slot(index).activeSelf(); }
    std::string frame(int index) const { return slot(index).getComponent<engine::Picture>()->sprite().resource; }
    std::string icon(int index) const {
        return slot(index).child("Image")->getComponent<engine::Picture>()->sprite().resource;
    }
    // Names of the close-ups under "About" that are not being destroyed.
    std::vector<std::string> closeUps() const {
        std::vector<std::string> names;
        for (auto& child : world->findAny("About")->children())
            if (!child->destroyPending()) names.push_back(child->name());
        return names;
    }
    // Picks the items up silently, in order, as a quick way to fill slots.
    void carry(std::initializer_list<int> items) const {
        for (int n : items) bar().OnGet2(n);
    }
};

}  // namespace testing_support
