// Room2: the house interior (see Room2.h).
#include "game/areas/Room2.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SequenceLock.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {
// The press order of buttons a, b and c that opens the cabinet.
const std::string kPoti3Solution = "aaabaccb";
// Each letter here becomes one operation in describe, so a further button needs only a further
// letter.
const char kPoti3Buttons[] = {'a', 'b', 'c'};
}  // namespace

// Clears the typed sequence, so presses made before this set-up do not count towards a new entry.
void Room2::onCreate() {
    using namespace areas;
    const Global& g = *Global::instance;
    item = findItemBar(*this);
    poa.clear();
    // naka3_3b appears with the use of item 8 and goes for good once the
    // player has been to "naka3" (ta2).
    const SetupEffect naka3_3bEffect =
        isUsed(8) ? (g.ta2 ? SetupEffect::Destroy : SetupEffect::Show) : SetupEffect::Hide;
    // destroyedIf leaves an object that stays with the visibility its template gave it, so these
    // rows never force one visible. The four rows with a fixed Hide are for objects that the
    // handlers below show for a while, so each set-up starts with them out of sight.
    applySetup<Room2>(*this, {
                                 {&Room2::naka1a1, destroyedIf(isFound(7))},
                                 {&Room2::naka1a2, destroyedIf(isUsed(5))},
                                 {&Room2::naka1a3, destroyedIf(isUsed(9))},
                                 {&Room2::naka1b, destroyedIf(isUsed(8))},
                                 {&Room2::item10, destroyedIf(isFound(10))},
                                 {&Room2::item11, destroyedIf(isFound(11))},
                                 {&Room2::item6, destroyedIf(isFound(6))},
                                 {&Room2::item9, destroyedIf(isFound(9))},
                                 {&Room2::naka3_3b, naka3_3bEffect},
                                 {&Room2::naka3_3d, destroyedIf(isUsed(5))},
                                 {&Room2::naka3_3c, destroyedIf(isUsed(8))},
                                 {&Room2::naka2_3a, SetupEffect::Hide},
                                 {&Room2::naka2_3c, SetupEffect::Hide},
                                 {&Room2::naka2_7d, SetupEffect::Hide},
                                 {&Room2::item7, destroyedIf(isFound(7))},
                                 {&Room2::naka3_4b, SetupEffect::Hide},
                             });
}

// Starts the timed steps only in "naka2_3key"; in other scenes of this region nothing is
// scheduled. The name passed to invoke is the one registered in describe, so the two must change
// together.
void Room2::onStart() {
    if (Global::instance->presentScene == "naka2_3key") invoke("Naka2_3c", speed);
}

void Room2::OnGetItem6() { areas::collect(*this, 6, item6); }
void Room2::OnGetItem7() { areas::collect(*this, 7, item7); }
void Room2::OnGetItem9() { areas::collect(*this, 9, item9); }
void Room2::OnGetItem10() { areas::collect(*this, 10, item10); }
void Room2::OnGetItem11() { areas::collect(*this, 11, item11); }

// Removes naka3_3d at once; naka1a2, whose row also tests isUsed(5), is left to the next set-up.
void Room2::OnUseItem5() {
    if (!areas::isSelected(item, 5)) return;
    AudioManager::play(8);
    item->OnUse(5);
    destroy(naka3_3d);
}

// Swaps naka3_3c for naka3_3b, the same picture that set-up gives once item 8 is used and ta2 is
// not yet set. naka1b is left to the next set-up.
void Room2::OnUseItem8() {
    if (!areas::isSelected(item, 8)) return;
    AudioManager::play(14);
    item->OnUse(8);
    destroy(naka3_3c);
    show(naka3_3b);
}

// Without item 9 selected, the attempt only brings up naka2_3a, which stays until OnKeyDown hides
// it. Both branches play the same sound, so only the picture or the move tells them apart.
void Room2::OnUseItem9() {
    if (areas::isSelected(item, 9)) {
        item->OnUse(9);
        AudioManager::play(9);
        MoveMethod::run(*this, "GotoNaka2_3key");
    } else {
        AudioManager::play(9);
        show(naka2_3a);
    }
}

void Room2::OnKeyDown() { hide(naka2_3a); }

// Only gathers letters and gives no hint whether they are right. Pressing a, a, a, b, a, c, c, b
// after a clear builds "aaabaccb", the solution.
void Room2::press(char letter) {
    poa += letter;
    AudioManager::play(3);
}

// The only place where the gathered letters are judged. po2 is set before the command runs, so the
// solved state is already stored when the player is moved on.
void Room2::OnEnterPoti3() {
    if (areas::acceptsEntry(poa, pob, kPoti3Solution)) {
        AudioManager::play(4);
        Global::instance->po2 = true;
        MoveMethod::run(*this, "GotoNaka2_6");
    } else {
        AudioManager::play(3);
    }
}

// The raised photo is not recorded in Global, so the next set-up starts with it lowered again.
void Room2::PhotUp() {
    AudioManager::play(8);
    show(naka2_7d);
}

void Room2::PhotDown() {
    AudioManager::play(5);
    hide(naka2_7d);
}

void Room2::Naka3_4bLook() { show(naka3_4b); }
void Room2::Naka3_4bOut() { hide(naka3_4b); }

// Second of the timed steps: shows naka2_3c and schedules the move away. The same `speed` is used
// for both waits, so at the default of 1 the move comes 2 after onStart, and a larger value makes
// the sequence slower.
void Room2::Naka2_3c() {
    AudioManager::play(16);
    show(naka2_3c);
    invoke("Naka2_1", speed);
}

// A separate operation because invoke reaches its step by name.
void Room2::Naka2_1() { MoveMethod::run(*this, "GotoNaka2_1"); }

// `item` is left out because onCreate finds it, while `speed` is registered so that the default
// wait can be replaced.
void Room2::describe(engine::TypeBuilder<Room2>& t) {
    t.field("naka1a1", &Room2::naka1a1);
    t.field("naka1a2", &Room2::naka1a2);
    t.field("naka1a3", &Room2::naka1a3);
    t.field("naka1b", &Room2::naka1b);
    t.field("item6", &Room2::item6);
    t.field("item7", &Room2::item7);
    t.field("item9", &Room2::item9);
    t.field("item10", &Room2::item10);
    t.field("item11", &Room2::item11);
    t.field("naka2_3a", &Room2::naka2_3a);
    t.field("naka2_3c", &Room2::naka2_3c);
    t.field("naka2_7d", &Room2::naka2_7d);
    t.field("naka3_3b", &Room2::naka3_3b);
    t.field("naka3_3c", &Room2::naka3_3c);
    t.field("naka3_3d", &Room2::naka3_3d);
    t.field("naka3_4b", &Room2::naka3_4b);
    t.field("speed", &Room2::speed);
    t.op("OnGetItem6", &Room2::OnGetItem6);
    t.op("OnGetItem7", &Room2::OnGetItem7);
    t.op("OnGetItem9", &Room2::OnGetItem9);
    t.op("OnGetItem10", &Room2::OnGetItem10);
    t.op("OnGetItem11", &Room2::OnGetItem11);
    t.op("OnUseItem5", &Room2::OnUseItem5);
    t.op("OnUseItem8", &Room2::OnUseItem8);
    t.op("OnUseItem9", &Room2::OnUseItem9);
    t.op("OnKeyDown", &Room2::OnKeyDown);
    // Makes Pusha, Pushb and Pushc. The letter is captured by value because the operation runs
    // long after the loop variable is gone. The std::string is needed too: adding a char to a bare
    // literal would move a pointer instead of joining text.
    for (char letter : kPoti3Buttons)
        t.op(std::string("Push") + letter, std::function<void(Room2&)>([letter](Room2& r) { r.press(letter); }));
    t.op("OnEnterPoti3", &Room2::OnEnterPoti3);
    t.op("PhotUp", &Room2::PhotUp);
    t.op("PhotDown", &Room2::PhotDown);
    t.op("Naka3_4bLook", &Room2::Naka3_4bLook);
    t.op("Naka3_4bOut", &Room2::Naka3_4bOut);
    t.op("Naka2_3c", &Room2::Naka2_3c);
    t.op("Naka2_1", &Room2::Naka2_1);
}
