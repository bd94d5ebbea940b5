// A game world for the area scripts of the fifth region onwards: the main
// game scene of the areas2 fixture (stage, Move, inventory bar, message
// popup) started for a new game, with helpers to show a game scene, reach
// its components, select items and read what the player sees and hears.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/Label.h"
#include "game/inventory/Item.h"
#include "game/navigation/Move.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

struct RegionWorld : GameWorld {
    static constexpr double kFrame = 1.0 / 60.0;

    RegionWorld() {
        addFixtures("areas2");
        start("en");
        world->loadScene("main");
        world->step(kFrame);
    }

    Global& state() const { return *Global::instance; }
    Item& bar() const { return *Item::find(*world); }

    // Places the game scene on the stage, as a navigation command does, and
    // runs its first frame; the log keeps only what this showing wrote, and
    // the sounds start empty.
    void show(const std::string& sceneName) {
        log.clear();
        world->find("Move")->getComponent<Move>()->OnMove(sceneName);
        world->step(kFrame);
        audio.clear();
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (auto& line : log.lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
    // The game scene on the stage.
    engine::SceneObject& scene() const {
        engine::SceneObject* current = nullptr;
        for (auto& child : world->find("stage")->children())
            if (!child->destroyPending()) current = child.get();
        return *current;
    }
    std::string sceneName() const { return scene().name(); }
    // An operation of the component of type T on the stage's game scene,
    // called by its registered name; the frame's deferred work follows.
    template <class T>
    void call(const std::string& operation) {
        engine::Ref<T> script = scene().getComponent<T>();
        ASSERT_TRUE(script) << "no such component on " << sceneName();
        ASSERT_TRUE(world->call(*script, operation)) << operation;
        world->step(kFrame);
    }
    template <class T>
    T& script() const {
        return *scene().getComponent<T>();
    }

    // The object of the stage's game scene: "present", "shown", "hidden" or
    // "gone", so one expectation states what the player sees.
    std::string look(const std::string& child) const {
        engine::SceneObject* object = scene().child(child);
        if (!object || object->destroyPending()) return "gone";
        return object->activeSelf() ? "shown" : "hidden";
    }

    // Carries item `itemNumber` in a slot and selects it.
    void select(int itemNumber) {
        bar().OnGet2(itemNumber);
        bar().selected = itemNumber;
    }
    // Fills every free slot with other items than `spare`.
    void fillBag(int spare) {
        for (int n = 0; n < 20 && bar().hasFreeSlot(); ++n)
            if (n != spare) bar().OnGet2(n);
    }
    std::string message() const {
        engine::Ref<engine::SceneObject> popup = world->findAny("Message");
        if (!popup->activeSelf()) return "";
        return popup->child("text")->getComponent<engine::Label>()->text();
    }
    int savedFlag(const std::string& key) const { return prefs.getInt(key, -1); }
};

}  // namespace testing_support
