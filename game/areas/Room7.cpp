// Seventh region: set-up from the game state, items 16, 18 and 19, the
// button and the final lever.
#include "game/areas/Room7.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

// Handles the last region's items, button and final lever, with progress held in Global and the
// item statuses. Set-up turns that progress into shown, hidden or destroyed objects, and the
// operations advance it, mostly ending in a scene move. OnReba draws it together: it reads ta6 and
// the status of item 18 to choose between two messages and the ending.
void Room7::onCreate() {
    item = areas::findItemBar(*this);
    using namespace areas;
    const Global& g = *Global::instance;
    // The final lever's pictures stay as the template has them.
    applySetup<Room7>(*this, {
                                 {&Room7::item19, destroyedIf(isFound(19))},
                                 {&Room7::minirebanon, destroyedIf(isUsed(19))},
                                 {&Room7::kabehintnon, shownOrHidden(!g.ta7)},
                                 {&Room7::item18, shownOrHidden(isUsed(18))},
                                 {&Room7::neo3, shownOrHidden(g.ta9)},
                                 {&Room7::neo4, shownOrHidden(g.ta9)},
                             });
}

void Room7::OnUseItem16() {
    if (!areas::isSelected(item, 16)) return;
    item->OnUse(16);
    MoveMethod::run(*this, "GotoAco2_2");
}

// item19 stays: the move replaces the game scene, and later showings
// destroy it at set-up. A refused pickup (no free slot) keeps the player
// here with the item still on offer.
void Room7::OnGetItem19() {
    // pickUp also returns false when there is no inventory bar, so the move happens only after a
    // real pickup.
    if (!areas::pickUp(item, 19)) return;
    MoveMethod::run(*this, "GotoAco2_1");
}

// Tests the conditions in order, so the player hears about one obstacle at a time. With ta6 false
// the lever picture goes down and nothing else happens; with ta6 true but item 18 unused only the
// message appears and the lever picture stays; with both met the ending starts.
void Room7::OnReba() {
    const Global& g = *Global::instance;
    if (!g.ta6) {
        AudioManager::play(5);
        hide(rebaUp);
        show(rebaDown);
        areas::showMessage(*this, message, "何もおこらない", "Nothing happens.");
        return;
    }
    if (!areas::isUsed(18)) {
        AudioManager::play(5);
        areas::showMessage(*this, message, "あいつも一緒に脱出するかな", "Let's escape with that dog!");
        return;
    }
    // The background music is stopped only if an AudioManager exists, since this call goes through
    // the instance pointer directly.
    if (AudioManager::instance) AudioManager::instance->StopBGM2();
    AudioManager::play(11);
    MoveMethod::run(*this, "GotoAco5");
}

void Room7::OffReba() {
    show(rebaUp);
    hide(rebaDown);
}

void Room7::OnButton() {
    Global& g = *Global::instance;
    // Later presses give only a sound: the flag is never cleared here, and the move to the scene
    // plays once.
    if (g.ta7) {
        AudioManager::play(16);
        return;
    }
    AudioManager::play(11);
    g.ta7 = true;
    MoveMethod::run(*this, "GotoAco4_1");
}

void Room7::OnUseItem18() {
    if (!areas::isSelected(item, 18)) return;
    AudioManager::play(8);
    // No scene move follows, so the object has to be shown here; on later showings onCreate does
    // it from the used status.
    show(item18);
    item->OnUse(18);
}

void Room7::describe(engine::TypeBuilder<Room7>& t) {
    t.field("item19", &Room7::item19);
    t.field("minirebanon", &Room7::minirebanon);
    t.field("kabehintnon", &Room7::kabehintnon);
    t.field("item18", &Room7::item18);
    t.field("neo3", &Room7::neo3);
    t.field("neo4", &Room7::neo4);
    t.field("rebaUp", &Room7::rebaUp);
    t.field("rebaDown", &Room7::rebaDown);
    t.field("message", &Room7::message);
    t.op("OnUseItem16", &Room7::OnUseItem16);
    t.op("OnGetItem19", &Room7::OnGetItem19);
    t.op("OnReba", &Room7::OnReba);
    t.op("OffReba", &Room7::OffReba);
    t.op("OnButton", &Room7::OnButton);
    t.op("OnUseItem18", &Room7::OnUseItem18);
}
