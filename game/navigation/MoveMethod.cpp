// MoveMethod: runs the navigation commands of the NavigationTable. Each command
// tests the game state, applies its effects and then moves; the moves run
// to the end even though the first one replaces this very game scene,
// because destruction waits until the running operation has returned.
#include "game/navigation/MoveMethod.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/World.h"
#include "game/inventory/Item.h"
#include "game/navigation/Move.h"
#include "game/navigation/NavigationTable.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {

// Evaluates one test without changing any state. The item tests overlap: an empty status passes
// ItemNotFound and also ItemNotUsed, since it is not "used" either. Of two rules that differ only
// in these tests, the ItemNotFound one must come first to be reached.
bool holds(const CommandTest& test, const Global& global) {
    switch (test.kind) {
        // Tests run before any move, and Move.OnMove records presentScene, so this compares with
        // the game scene being left.
        case CommandTest::From: return global.presentScene == test.scene;
        case CommandTest::ItemUsed: return Global::itemStatus(test.item) == "used";
        case CommandTest::ItemNotUsed: return Global::itemStatus(test.item) != "used";
        case CommandTest::ItemNotFound: return Global::itemStatus(test.item).empty();
        // A flag test needs its member pointer filled in: it defaults to null, which must not be
        // dereferenced here.
        case CommandTest::FlagSet: return global.*test.flag;
        case CommandTest::FlagNotSet: return !(global.*test.flag);
        case CommandTest::ModoriIs: return global.modori == test.scene;
    }
    return false;
}

// Runs before the moves, so flags and modori set here are already in Global when OnMove saves the
// game.
void apply(const CommandEffect& effect, Global& global) {
    AudioManager* audio = AudioManager::instance.get();
    switch (effect.kind) {
        case CommandEffect::Sound: AudioManager::play(effect.sound); break;
        case CommandEffect::PlayBgm: if (audio) audio->PlayBGM(); break;
        case CommandEffect::PlayBgm2: if (audio) audio->PlayBGM2(); break;
        case CommandEffect::StopBgm: if (audio) audio->StopBGM(); break;
        case CommandEffect::StopBgm2: if (audio) audio->StopBGM2(); break;
        case CommandEffect::SetFlag: global.*effect.flag = true; break;
        case CommandEffect::ClearFlag: global.*effect.flag = false; break;
        case CommandEffect::SetModori: global.modori = effect.scene; break;
    }
}

template <class T>
engine::Ref<T> componentOf(engine::World& world, const std::string& objectName) {
    engine::Ref<engine::SceneObject> object = world.find(objectName);
    return object ? object->getComponent<T>() : engine::Ref<T>();
}

}  // namespace

void MoveMethod::onCreate() {
    move = componentOf<Move>(world(), "Move");
    item = componentOf<Item>(world(), "Item");
}

void MoveMethod::runCommand(const std::string& command) {
    // The commands live in this type's registered operations, so the table
    // of the pack the world was registered with decides what exists.
    const engine::TypeInfo* type = engine::typeInfoOf(*this);
    if (!type || !type->operation(command)) {
        world().log().error("MoveMethod: there is no navigation command " + command);
        return;
    }
    // The call goes by name to the operation registered in describe, which passes its table entry
    // to follow on this component.
    world().call(*this, command);
}

void MoveMethod::follow(const NavigationCommand& command) {
    engine::Log& log = world().log();
    Global* global = Global::instance.get();
    if (!global) {
        log.error("MoveMethod." + command.name + ": there is no Global to test and record the game state");
        return;
    }
    // all_of is true for an empty list, so a rule without tests matches whenever it is reached and
    // belongs last. With the rules [FlagSet, to a] and [no tests, to b], a set flag leads to a and
    // a clear one to b.
    auto rule = std::find_if(command.rules.begin(), command.rules.end(), [&](const CommandRule& r) {
        return std::all_of(r.tests.begin(), r.tests.end(), [&](const CommandTest& t) { return holds(t, *global); });
    });
    if (rule == command.rules.end()) return;
    // The rule is already chosen, so an effect that changes a tested flag cannot switch to another
    // rule.
    for (const CommandEffect& effect : rule->effects) apply(effect, *global);
    // A rule with effects alone ends here and so works without a Move component.
    if (rule->moves.empty()) return;
    if (!move) {
        log.error("content error: MoveMethod." + command.name + " needs the Move component of an object named \"Move\" (object " +
                  object().path() + ", in " + object().owningTemplate() + ")");
        return;
    }
    // Each OnMove replaces the scene placed before it and saves, so moves {a, b}, both with
    // templates, end with b on the stage and in presentScene.
    for (const std::string& scene : rule->moves) move->OnMove(scene);
}

void MoveMethod::run(engine::Component& component, const std::string& command) {
    if (engine::Ref<MoveMethod> method = component.object().getComponent<MoveMethod>()) {
        method->runCommand(command);
        return;
    }
    component.world().log().error("content error: " + component.typeName() + " runs " + command +
                                  ", but its object has no MoveMethod (object " + component.object().path() +
                                  ", in " + component.object().owningTemplate() + ")");
}

void MoveMethod::describe(engine::TypeBuilder<MoveMethod>& t, std::shared_ptr<const NavigationTable> table) {
    for (const NavigationCommand& command : table->commands()) {
        // entry points into the table's own command vector; the shared_ptr captured beside it
        // keeps that vector alive as long as the operation exists.
        const NavigationCommand* entry = &command;
        t.op(command.name, std::function<void(MoveMethod&)>([table, entry](MoveMethod& m) { m.follow(*entry); }));
    }
}
