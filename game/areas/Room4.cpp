// Room4: the fourth region (see Room4.h).
#include "game/areas/Room4.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/DigitLock.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace {
// Runs the region's pickups, item use and five-wheel lock against the shared Global state. On
// creation the script finds the inventory bar, shows the stored wheel values and removes the
// objects whose item or flag is already dealt with. The operations then change that same state, so
// the next set-up reproduces what the player did. Successful use of item 15 and a correct lock
// entry end in a scene move, while the other operations stay in the scene.
const std::vector<std::string> kPass2Combination = {"1", "0", "4", "7", "1"};
}  // namespace

void Room4::onCreate() {
    using namespace areas;
    const Global& g = *Global::instance;
    item = findItemBar(*this);
    showWheels(*this, pass2_text, g.pass2);
    applySetup<Room4>(*this, {
                                 {&Room4::picuptool, destroyedIf(isFound(16))},
                                 {&Room4::item17, destroyedIf(isFound(17))},
                                 {&Room4::item18, destroyedIf(isFound(18))},
                                 {&Room4::haisen, destroyedIf(g.ta6)},
                                 {&Room4::redlanp, destroyedIf(g.ta6)},
                                 {&Room4::gdaial, destroyedIf(isUsed(15))},
                                 {&Room4::kabehintnon, destroyedIf(g.ta7)},
                             });
}

void Room4::OnGetItem17() { areas::collect(*this, 17, item17); }
void Room4::OnGetItem18() { areas::collect(*this, 18, item18); }

void Room4::UseItem15() {
    // The selection is tested first: the first use spends item 15 and removes gdaial, while later
    // visits find it used and go straight to the same move.
    if (areas::isSelected(item, 15)) {
        item->OnUse(15);
        destroy(gdaial);
        AudioManager::play(16);
        MoveMethod::run(*this, "GotoDave1_1a");
    } else if (areas::isUsed(15)) {
        AudioManager::play(7);
        MoveMethod::run(*this, "GotoDave1_1a");
    } else {
        areas::showMessage(*this, message, "ボタンがない…", "There is no button ...");
    }
}

void Room4::OnHaisen() {
    Global& g = *Global::instance;
    // Once ta6 is set, a repeated call neither plays the sound nor saves again.
    if (g.ta6) return;
    AudioManager::play(16);
    destroy(haisen);
    destroy(redlanp);
    // Set before OnSave so that the flag is already true when the save runs; onCreate reads it to
    // remove haisen and redlanp.
    g.ta6 = true;
    g.OnSave();
}

void Room4::LookPicuptool() {
    if (!areas::isFound(16)) areas::showMessage(*this, message, "届かないなぁ…", "I can't reach it…");
}

void Room4::Onpass1(int i) {
    // The turn works on Global's pass2 itself, which is why the wheels still show their values
    // when the scene is set up again.
    if (areas::turnWheel(*this, pass2_text, Global::instance->pass2, i)) AudioManager::play(2);
}

void Room4::Onpass2Enter() {
    if (areas::wheelsRead(*this, pass2_text, kPass2Combination)) {
        AudioManager::play(17);
        Global::instance->po8 = true;
        MoveMethod::run(*this, "GotoDave3_1a");
    } else {
        AudioManager::play(2);
    }
}

void Room4::describe(engine::TypeBuilder<Room4>& t) {
    t.field("kabehintnon", &Room4::kabehintnon);
    t.field("picuptool", &Room4::picuptool);
    t.field("item17", &Room4::item17);
    t.field("item18", &Room4::item18);
    t.field("haisen", &Room4::haisen);
    t.field("redlanp", &Room4::redlanp);
    t.field("gdaial", &Room4::gdaial);
    t.field("message", &Room4::message);
    t.field("pass2_text", &Room4::pass2_text);
    t.op("OnGetItem17", &Room4::OnGetItem17);
    t.op("OnGetItem18", &Room4::OnGetItem18);
    t.op("UseItem15", &Room4::UseItem15);
    t.op("OnHaisen", &Room4::OnHaisen);
    t.op("LookPicuptool", &Room4::LookPicuptool);
    t.op("Onpass1", &Room4::Onpass1);
    t.op("Onpass2Enter", &Room4::Onpass2Enter);
}
