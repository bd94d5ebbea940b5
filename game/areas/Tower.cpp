// Tower region: set-up from the game state, items 13, 2 and 3, the lever,
// item 12 and the eleven-press lock.
#include "game/areas/Tower.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SequenceLock.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace {
// Made of the letters a to d, which press can append; eleven presses have to spell it in this
// order, starting c, a, c.
const char* const kLockSolution = "cacadacbcac";
}

// Rebuilds the region from the saved flags and the found items, so progress made earlier shows
// again. poa starts empty, so no letters carry over from before.
void Tower::onCreate() {
    item = areas::findItemBar(*this);
    poa = "";
    using namespace areas;
    const Global& g = *Global::instance;
    // Item 13 is offered only once the lever is pulled, until it is picked up.
    applySetup<Tower>(*this, {
                                 {&Tower::kawa1a, destroyedIf(g.ta3)},
                                 {&Tower::item13, g.ta3 ? destroyedOrShown(isFound(13)) : SetupEffect::Hide},
                                 {&Tower::tou1a, destroyedIf(g.po5)},
                                 {&Tower::item2, destroyedIf(isFound(2))},
                                 {&Tower::item3, destroyedIf(isFound(3))},
                                 {&Tower::ramp, shownOrHidden(g.po3)},
                             });
}

void Tower::OnGetItem13() { areas::collect(*this, 13, item13); }
void Tower::OnGetItem2() { areas::collect(*this, 2, item2); }
void Tower::OnGetItem3() { areas::collect(*this, 3, item3); }

void Tower::UpReba() {
    Global& g = *Global::instance;
    if (!g.po3) {
        AudioManager::play(5);
        return;
    }
    AudioManager::play(11);
    // onCreate reads ta3: later set-ups remove kawa1a again and show item 13 until it is found.
    // Here only kawa1a goes at once.
    g.ta3 = true;
    destroy(kawa1a);
    MoveMethod::run(*this, "GotoKawa3_anime");
}

// Item 12 is only shown here; the lock spends it.
void Tower::OnUseItem12() {
    // Without item 12 selected the call does nothing and plays no sound.
    if (areas::isSelected(item, 12)) MoveMethod::run(*this, "GotoTou8");
}

// Collects letters without judging them: c then a on an empty entry gives "ca". Nothing tells the
// player of a wrong letter before OnEnterPoti4 compares the entry.
void Tower::press(char letter) {
    poa += letter;
    AudioManager::play(3);
}

// A refused entry gives the same sound as a letter press and leaves item 12 and po6 as they were.
void Tower::OnEnterPoti4() {
    if (!areas::acceptsEntry(poa, pob, kLockSolution)) {
        AudioManager::play(3);
        return;
    }
    // GotoTou10 plays the opening sound itself.
    if (item) item->OnUse(12);
    // Once po6 is true, the hint ladder passes its hint6 row.
    Global::instance->po6 = true;
    MoveMethod::run(*this, "GotoTou10");
}

void Tower::describe(engine::TypeBuilder<Tower>& t) {
    t.field("kawa1a", &Tower::kawa1a);
    t.field("item13", &Tower::item13);
    t.field("tou1a", &Tower::tou1a);
    t.field("item2", &Tower::item2);
    t.field("item3", &Tower::item3);
    t.field("ramp", &Tower::ramp);
    t.field("message", &Tower::message);
    t.op("OnGetItem13", &Tower::OnGetItem13);
    t.op("OnGetItem2", &Tower::OnGetItem2);
    t.op("OnGetItem3", &Tower::OnGetItem3);
    t.op("UpReba", &Tower::UpReba);
    t.op("OnUseItem12", &Tower::OnUseItem12);
    // The letter is captured by value, because the loop variable is gone by the time an operation
    // runs. The names become Pusha to Pushd.
    for (char letter : std::string("abcd"))
        t.op(std::string("Push") + letter, std::function<void(Tower&)>([letter](Tower& r) { r.press(letter); }));
    t.op("OnEnterPoti4", &Tower::OnEnterPoti4);
}
