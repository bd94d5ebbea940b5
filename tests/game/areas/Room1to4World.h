// Test world for the area scripts of the first four regions: the game world
// with a minimal main game scene (stage, Move, inventory bar, message popup)
// and the templates of tests/fixtures/areas1, started as a new game.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace areas_test {

class AreaWorld : public testing_support::GameWorld {
public:
    AreaWorld();

    Global& state() const { return *Global::instance; }
    Item& bar() const;
    const std::string& scene() const { return state().presentScene; }

    // Places a game scene on the stage as the navigation commands do and
    // runs one frame.
    void show(const std::string& sceneName);
    // Calls an operation of the first component of type T on the stage and
    // runs one frame (so destructions and moves take effect).
    template <class T>
    void call(const std::string& operation, const engine::Arg& arg = {}) {
        run(*stageComponent<T>(), operation, arg);
    }
    // The same on the T of the object named `objectName`.
    template <class T>
    void callOn(const std::string& objectName, const std::string& operation, const engine::Arg& arg = {}) {
        engine::Ref<engine::SceneObject> object = world->findAny(objectName);
        run(*object->getComponent<T>(), operation, arg);
    }
    template <class T>
    engine::Ref<T> stageComponent() const {
        return world->findAny("stage")->getComponentInChildren<T>();
    }

    // Puts item `itemNumber` into the bar and selects it; clears the sounds
    // and the log afterwards.
    void select(int itemNumber);
    // Fills every slot of the bar with items other than `except`.
    void fillBar(int except);

    bool gone(const std::string& name) const { return !world->findAny(name); }
    bool active(const std::string& name) const;
    std::string text(const std::string& labelObject) const;
    // The text of the message popup while it is shown, "" otherwise.
    std::string message() const;
    bool logged(const std::string& part) const;
    void clearRecords();

private:
    void run(engine::Component& component, const std::string& operation, const engine::Arg& arg);
};

// What set-up should have made of one object; Kept is the template's state.
enum class Expect { Kept, Shown, Hidden, Gone };
using Expectations = std::map<std::string, Expect>;

// One row of a set-up table test: a game state and the objects it changes
// from the area's defaults.
struct SetupCase {
    const char* name;
    std::function<void(Global&)> prepare;
    Expectations changes;
};

// Shows each of the two templates of an area (every object shown, every
// object hidden) in the game state of each case and checks every object.
void expectSetups(const std::string& shownTemplate, const std::string& hiddenTemplate, const Expectations& defaults,
                  const std::vector<SetupCase>& cases);

}  // namespace areas_test
