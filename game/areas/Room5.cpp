// Fifth region: set-up from the game state, item 11 and the seven-press lock.
#include "game/areas/Room5.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SequenceLock.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace {
const char* const kLockSolution = "adbcabc";
}

void Room5::onCreate() {
    item = areas::findItemBar(*this);
    poa = "";
    using namespace areas;
    const Global& g = *Global::instance;
    // Item 13 is offered only once the tower lever is pulled, until it is picked up.
    applySetup<Room5>(*this, {
                                 {&Room5::hasi5a, destroyedIf(isUsed(11))},
                                 {&Room5::hasi1a1, destroyedIf(g.ta3)},
                                 {&Room5::hasi1a3, destroyedIf(g.po4)},
                                 {&Room5::item13, g.ta3 ? destroyedOrShown(isFound(13)) : SetupEffect::Hide},
                                 {&Room5::hasi4a, shownOrHidden(isUsed(11))},
                             });
}

void Room5::OnUseItem11() {
    if (!areas::isSelected(item, 11)) return;
    AudioManager::play(7);
    item->OnUse(11);
    destroy(hasi5a);
    MoveMethod::run(*this, "GotoHasi5a");
}

void Room5::press(char letter) {
    poa += letter;
    AudioManager::play(3);
}

void Room5::OnEnterPoti4() {
    // An accepted and a refused try sound the same; only the move tells them apart.
    const bool accepted = areas::acceptsEntry(poa, pob, kLockSolution);
    AudioManager::play(3);
    if (!accepted) return;
    Global::instance->po4 = true;
    MoveMethod::run(*this, "GotoHasi4c");
}

void Room5::describe(engine::TypeBuilder<Room5>& t) {
    t.field("hasi5a", &Room5::hasi5a);
    t.field("hasi1a1", &Room5::hasi1a1);
    t.field("hasi1a3", &Room5::hasi1a3);
    t.field("item13", &Room5::item13);
    t.field("hasi4a", &Room5::hasi4a);
    t.field("message", &Room5::message);
    t.op("OnUseItem11", &Room5::OnUseItem11);
    for (char letter : std::string("abcd"))
        t.op(std::string("Push") + letter, std::function<void(Room5&)>([letter](Room5& r) { r.press(letter); }));
    t.op("OnEnterPoti4", &Room5::OnEnterPoti4);
}
