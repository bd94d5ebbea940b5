// Sixth region: set-up from the game state, item 16, the lever and item 19.
#include "game/areas/Room6.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

void Room6::onCreate() {
    item = areas::findItemBar(*this);
    using namespace areas;
    const Global& g = *Global::instance;
    applySetup<Room6>(*this, {
                                 {&Room6::item16, destroyedIf(isFound(16))},
                                 {&Room6::rebadown, shownOrHidden(g.ta8)},
                                 {&Room6::rebaup, shownOrHidden(!g.ta8)},
                                 {&Room6::kabehintnon, shownOrHidden(!g.ta7)},
                                 {&Room6::neo3, shownOrHidden(g.ta9)},
                                 {&Room6::rebanon, destroyedOrShown(isUsed(19))},
                             });
}

void Room6::OnGetItem16() { areas::collect(*this, 16, item16); }

// The lever operations do not look at ta8: the pictures set up from it tell
// the player which way the lever stands, and either move replays its scene.
void Room6::RebaDown() {
    AudioManager::play(11);
    Global::instance->ta8 = true;
    MoveMethod::run(*this, "GotoBan6");
}

void Room6::RebaUp() {
    AudioManager::play(11);
    Global::instance->ta8 = false;
    MoveMethod::run(*this, "GotoBan7");
}

void Room6::OnUseItem19() {
    if (!areas::isSelected(item, 19)) return;
    AudioManager::play(16);
    destroy(rebanon);
    item->OnUse(19);
    MoveMethod::run(*this, "GotoBan3");
}

void Room6::describe(engine::TypeBuilder<Room6>& t) {
    t.field("item16", &Room6::item16);
    t.field("rebadown", &Room6::rebadown);
    t.field("rebaup", &Room6::rebaup);
    t.field("kabehintnon", &Room6::kabehintnon);
    t.field("neo3", &Room6::neo3);
    t.field("rebanon", &Room6::rebanon);
    t.field("message", &Room6::message);
    t.op("OnGetItem16", &Room6::OnGetItem16);
    t.op("RebaDown", &Room6::RebaDown);
    t.op("RebaUp", &Room6::RebaUp);
    t.op("OnUseItem19", &Room6::OnUseItem19);
}
