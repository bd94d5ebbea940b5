// Room1: garden, gate and hut (see Room1.h).
#include "game/areas/Room1.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/DigitLock.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace {
// The hut's combination; a fourth wheel, where a template has one, is decoration.
const std::vector<std::string> kPass1Combination = {"3", "8", "4"};
}  // namespace

// Rebuilds the region from Global, which must exist by now. The objects' visibility is not stored;
// it is worked out again from the found and used items and from ta1.
void Room1::onCreate() {
    using namespace areas;
    Global& g = *Global::instance;
    // `item` is not registered in describe, so it has to be looked up here before a use handler
    // calls OnUse through it.
    item = findItemBar(*this);
    showWheels(*this, pass1_text, g.pass1);
    // Except for koya5a, each row either destroys its object or forces it visible, whatever the
    // template says. With item 0 found but not yet used, item0 and niwa2a1 are destroyed while
    // koya2a and koya3a are shown.
    applySetup<Room1>(*this, {
                                 {&Room1::niwa1a, destroyedOrShown(g.ta1)},
                                 {&Room1::mon1a, destroyedOrShown(g.ta1)},
                                 {&Room1::koya1a1, destroyedOrShown(isFound(5))},
                                 {&Room1::koya1a2, destroyedOrShown(isUsed(10))},
                                 {&Room1::item5, destroyedOrShown(isFound(5))},
                                 {&Room1::koya2a, destroyedOrShown(isUsed(0))},
                                 {&Room1::koya3a, destroyedOrShown(isUsed(0))},
                                 {&Room1::item1, destroyedOrShown(isFound(1))},
                                 {&Room1::butterfly, destroyedOrShown(isFound(1))},
                                 {&Room1::koya4a, destroyedOrShown(isUsed(10))},
                                 {&Room1::koya5a, shownOrHidden(isUsed(4))},
                                 {&Room1::item4, destroyedOrShown(isFound(4))},
                                 {&Room1::koya8a, destroyedOrShown(isUsed(10))},
                                 {&Room1::niwa2a1, destroyedOrShown(isFound(0))},
                                 {&Room1::niwa2a2, destroyedOrShown(isUsed(10))},
                                 {&Room1::item0, destroyedOrShown(isFound(0))},
                             });
}

// The number given to collect must match the isFound row of the same pickup in onCreate. Only the
// pickup itself is removed here; objects tied to the same number, such as butterfly for item 1,
// are left until set-up runs again.
void Room1::OnGetItem0() { areas::collect(*this, 0, item0); }
void Room1::OnGetItem1() { areas::collect(*this, 1, item1); }
void Room1::OnGetItem4() { areas::collect(*this, 4, item4); }
void Room1::OnGetItem5() { areas::collect(*this, 5, item5); }

// Does nothing unless item 0 is selected. koya3a goes at once, while koya2a, whose row also tests
// isUsed(0), waits for the next set-up.
void Room1::OnUseItem0() {
    if (!areas::isSelected(item, 0)) return;
    AudioManager::play(17);
    destroy(koya3a);
    item->OnUse(0);
}

// One operation serves three states. With item 4 selected it unlocks and shows koya5a but does not
// move the player; a later call without that selection finds the item used and goes through;
// before that, the refusal is shown.
void Room1::OnUseItem4() {
    if (areas::isSelected(item, 4)) {
        item->OnUse(4);
        AudioManager::play(7);
        show(koya5a);
    } else if (areas::isUsed(4)) {
        MoveMethod::run(*this, "GotoNaka1");
    } else {
        AudioManager::play(6);
        areas::showMessage(*this, message, "鍵がかかっている", "Locked.");
    }
}

void Room1::OnUseItem10() {
    if (areas::isSelected(item, 10)) {
        item->OnUse(10);
        // Only koya8a is removed by hand. koya1a2, koya4a and niwa2a2 depend on the same
        // isUsed(10) and follow when onCreate next runs.
        destroy(koya8a);
        AudioManager::play(9);
        MoveMethod::run(*this, "GotoKoya8c");
    } else {
        areas::showMessage(*this, message, "ワイヤーで固定されている", "It is fixed with a wire.");
    }
}

// Silent until ta1 is set, the same flag that makes set-up destroy niwa1a and mon1a.
void Room1::GoCube1() {
    if (Global::instance->ta1) MoveMethod::run(*this, "GotoCube1");
}

// The sound plays only when a wheel really turned. Turning does not test the combination; that is
// left to Onpass1Enter.
void Room1::Onpass1(int i) {
    if (areas::turnWheel(*this, pass1_text, Global::instance->pass1, i)) AudioManager::play(2);
}

// wheelsRead compares label texts, which showWheels and turnWheel keep equal to pass1. A wrong
// entry leaves the wheels as they stand, so the player goes on from there.
void Room1::Onpass1Enter() {
    if (areas::wheelsRead(*this, pass1_text, kPass1Combination)) {
        AudioManager::play(4);
        Global::instance->po1 = true;
        MoveMethod::run(*this, "GotoKoya7b");
    } else {
        AudioManager::play(2);
    }
}

// The strings are the registered names of the fields and operations, kept apart from the C++
// identifiers. The order of the labels in pass1_text decides which stored digit each wheel shows
// and turns.
void Room1::describe(engine::TypeBuilder<Room1>& t) {
    t.field("niwa1a", &Room1::niwa1a);
    t.field("mon1a", &Room1::mon1a);
    t.field("koya1a1", &Room1::koya1a1);
    t.field("koya1a2", &Room1::koya1a2);
    t.field("koya4a", &Room1::koya4a);
    t.field("koya8a", &Room1::koya8a);
    t.field("niwa2a2", &Room1::niwa2a2);
    t.field("item5", &Room1::item5);
    t.field("item1", &Room1::item1);
    t.field("item4", &Room1::item4);
    t.field("item0", &Room1::item0);
    t.field("butterfly", &Room1::butterfly);
    t.field("koya2a", &Room1::koya2a);
    t.field("koya3a", &Room1::koya3a);
    t.field("koya5a", &Room1::koya5a);
    t.field("niwa2a1", &Room1::niwa2a1);
    t.field("message", &Room1::message);
    t.field("pass1_text", &Room1::pass1_text);
    t.op("OnGetItem0", &Room1::OnGetItem0);
    t.op("OnGetItem1", &Room1::OnGetItem1);
    t.op("OnGetItem4", &Room1::OnGetItem4);
    t.op("OnGetItem5", &Room1::OnGetItem5);
    t.op("OnUseItem0", &Room1::OnUseItem0);
    t.op("OnUseItem4", &Room1::OnUseItem4);
    t.op("OnUseItem10", &Room1::OnUseItem10);
    t.op("GoCube1", &Room1::GoCube1);
    t.op("Onpass1", &Room1::Onpass1);
    t.op("Onpass1Enter", &Room1::Onpass1Enter);
}
