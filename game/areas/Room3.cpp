// Room3: the cube rooms (see Room3.h).
#include "game/areas/Room3.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SequenceLock.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace {
// The press order of buttons a to f that opens the cube's box.
const std::string kPoti6Solution = "faedbc";
// These letters become the operations Pusha to Pushf in describe; the solution uses each of them
// once.
const char kPoti6Buttons[] = {'a', 'b', 'c', 'd', 'e', 'f'};
}  // namespace

// Looks up the item bar that the use handlers need and drops any half-entered sequence before it
// places the objects.
void Room3::onCreate() {
    using namespace areas;
    const Global& g = *Global::instance;
    item = findItemBar(*this);
    poa.clear();
    // Before ta5 the template decides about neo1; after it, neo1 stands for
    // item 14 used while item 18 is still to be used.
    const SetupEffect neo1Effect = g.ta5 ? shownOrHidden(isUsed(14) && !isUsed(18)) : SetupEffect::Keep;
    // With ta5 set, neo2 shows until item 14 is used, then neo1 shows until item 18 is used, and
    // after that both are hidden. item17 shows only between the use of item 17 and the setting of
    // ta5.
    applySetup<Room3>(*this, {
                                 {&Room3::door, SetupEffect::Hide},
                                 {&Room3::cube2a, SetupEffect::Hide},
                                 {&Room3::item14, destroyedIf(isFound(14))},
                                 {&Room3::item15, destroyedIf(isFound(15))},
                                 {&Room3::neo1, neo1Effect},
                                 {&Room3::neo2, shownOrHidden(g.ta5 && !isUsed(14))},
                                 {&Room3::item17, shownOrHidden(isUsed(17) && !g.ta5)},
                             });
}

void Room3::DoorOpen() { show(door); }
void Room3::DoorClose() { hide(door); }

// The opening is not stored in Global, so cube2a is hidden again by the next set-up.
void Room3::OpenCube2a() {
    AudioManager::play(17);
    show(cube2a);
}

void Room3::OnGetItem14() { areas::collect(*this, 14, item14); }
void Room3::OnGetItem15() { areas::collect(*this, 15, item15); }

void Room3::OnUseItem14() {
    if (areas::isSelected(item, 14)) {
        // The item is used before the command runs, so a set-up after the move can already take
        // isUsed(14) into account.
        item->OnUse(14);
        AudioManager::play(17);
        MoveMethod::run(*this, "GotoCube3_2");
    } else {
        AudioManager::play(6);
        areas::showMessage(*this, message, "鍵がかかっている", "Locked.");
    }
}

// Shows item17 at once, as set-up would while ta5 is unset. Without item 17 selected nothing
// happens.
void Room3::OnUseItem17() {
    if (!areas::isSelected(item, 17)) return;
    AudioManager::play(8);
    item->OnUse(17);
    show(item17);
}

// Shared by both ways out. Once item 17 has been used, leaving sets ta5, and it must do so before
// the command so that the next set-up hides item17 and places neo1 and neo2 by the later rules.
// Leaving earlier changes no state.
void Room3::leave(const std::string& command) {
    if (areas::isUsed(17)) Global::instance->ta5 = true;
    MoveMethod::run(*this, command);
}

void Room3::NeoIdou() { leave("GotoCube4"); }
void Room3::NeoIdou2() { leave("GotoDave1"); }

// Adds to the entry without testing it. After a clear, the presses f, a, e, d, b, c give "faedbc".
void Room3::press(char letter) {
    poa += letter;
    AudioManager::play(3);
}

// On a match po7 is stored before the player is moved; otherwise only the button sound plays and
// no flag changes.
void Room3::OnEnterPoti6() {
    if (areas::acceptsEntry(poa, pob, kPoti6Solution)) {
        AudioManager::play(4);
        Global::instance->po7 = true;
        MoveMethod::run(*this, "GotoCube3_6a");
    } else {
        AudioManager::play(3);
    }
}

// `item` is not registered because onCreate fills it; the other references come from the template.
void Room3::describe(engine::TypeBuilder<Room3>& t) {
    t.field("door", &Room3::door);
    t.field("cube2a", &Room3::cube2a);
    t.field("item14", &Room3::item14);
    t.field("item15", &Room3::item15);
    t.field("item17", &Room3::item17);
    t.field("neo1", &Room3::neo1);
    t.field("neo2", &Room3::neo2);
    t.field("message", &Room3::message);
    t.op("DoorOpen", &Room3::DoorOpen);
    t.op("DoorClose", &Room3::DoorClose);
    t.op("OpenCube2a", &Room3::OpenCube2a);
    t.op("OnGetItem14", &Room3::OnGetItem14);
    t.op("OnGetItem15", &Room3::OnGetItem15);
    t.op("OnUseItem14", &Room3::OnUseItem14);
    t.op("OnUseItem17", &Room3::OnUseItem17);
    t.op("NeoIdou", &Room3::NeoIdou);
    t.op("NeoIdou2", &Room3::NeoIdou2);
    // Each operation keeps its own copy of the letter, since a reference to the loop variable
    // would dangle by the time a button is pressed.
    for (char letter : kPoti6Buttons)
        t.op(std::string("Push") + letter, std::function<void(Room3&)>([letter](Room3& r) { r.press(letter); }));
    t.op("OnEnterPoti6", &Room3::OnEnterPoti6);
}
