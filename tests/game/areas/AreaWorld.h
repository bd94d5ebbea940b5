// The test world of the area scripts: the game world with a minimal main game
// scene (stage, Move, inventory bar with its frames, message popup) and the
// game scene templates of tests/fixtures/areas, started as a new game in
// English. Helpers show a game scene, call its script's operations, select
// items and read what the player sees and hears.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/World.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace areas_test {

class AreaWorld : public testing_support::GameWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    AreaWorld();

    Global& state() const { return *Global::instance; }
    Item& bar() const;
    // The scene the game state says the player is in.
    const std::string& presentScene() const { return state().presentScene; }

    // Places a game scene on the stage, as a navigation command does, and
    // runs its first frame; the log keeps only what this showing wrote, and
    // the sounds start empty.
    void show(const std::string& sceneName);

    // The game scene on the stage and its name.
    engine::SceneObject& scene() const;
    std::string sceneName() const { return scene().name(); }

    // Calls an operation of the component of type T in the stage's game scene
    // by its registered name and runs one frame (so destructions and moves
    // take effect).
    template <class T>
    void call(const std::string& operation, const engine::Arg& arg = {}) {
        engine::Ref<T> component = scene().getComponentInChildren<T>();
        ASSERT_TRUE(component) << "no such component in " << sceneName();
        run(*component, operation, arg);
    }
    // The same on the T of the object named `objectName`.
    template <class T>
    void callOn(const std::string& objectName, const std::string& operation, const engine::Arg& arg = {}) {
        engine::Ref<engine::SceneObject> object = world->findAny(objectName);
        run(*object->getComponent<T>(), operation, arg);
    }
    template <class T>
    T& script() const {
        return *scene().getComponentInChildren<T>();
    }

    // Puts item `itemNumber` into the bar and selects it by tapping its icon;
    // clears the sounds and the log afterwards.
    void select(int itemNumber);
    // Fills every free slot of the bar with items other than `except`.
    void fillBar(int except);

    // Objects by name anywhere in the loaded scenes.
    bool gone(const std::string& name) const { return !world->findAny(name); }
    bool active(const std::string& name) const;
    std::string text(const std::string& labelObject) const;
    // A child of the stage's game scene: "shown", "hidden" or "gone", so one
    // expectation states what the player sees.
    std::string look(const std::string& child) const;

    // The text of the message popup while it is shown, "" otherwise.
    std::string message() const;
    bool logged(const std::string& part) const;
    std::vector<std::string> errors() const;
    int savedFlag(const std::string& key) const { return prefs.getInt(key, -1); }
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
