// The three-stone puzzle: places, lamp and button.
#include "game/areas/StonsUse.h"

#include "game/areas/AreaSetup.h"
#include "game/areas/SetupRules.h"
#include "game/inventory/Item.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {
// Lets the player put three stones into three places in any order, then opens the way with a
// button. Each place has its own flag in Global, which set-up reads to remove places already
// filled. place spends the selected stone and, when all three are used, lights the lamp and sets
// ta4, the flag StoneBtn needs before it moves on.
const int kStones[] = {1, 2, 3};
}

void StonsUse::onCreate() {
    item = areas::findItemBar(*this);
    using namespace areas;
    const Global& g = *Global::instance;
    // Once the gate has opened (ta1), button and lamp have done their work.
    applySetup<StonsUse>(*this, {
                                    {&StonsUse::stone_l, destroyedIf(g.s1)},
                                    {&StonsUse::stone_c, destroyedIf(g.s2)},
                                    {&StonsUse::stone_r, destroyedIf(g.s3)},
                                    {&StonsUse::stonebtn, destroyedIf(g.ta1)},
                                    {&StonsUse::ramp, g.ta4 ? destroyedOrShown(g.ta1) : SetupEffect::Hide},
                                });
}

void StonsUse::place(bool& filled, const engine::Ref<engine::SceneObject>& openPlace) {
    // Without an inventory bar the value is -1, which the range test below turns away.
    const int stone = item ? item->selected : -1;
    // The first and last entries serve as bounds, so kStones must stay ascending and without gaps.
    if (stone < kStones[0] || stone > kStones[2]) return;
    AudioManager::play(18);
    filled = true;
    destroy(openPlace);
    // Has to precede the loop, which reads item statuses. If stone 2 goes into the left place
    // first, s1 is set, and the loop returns at stone 1, still unused.
    item->OnUse(stone);
    // The lamp follows the stones spent, not the places filled.
    for (int candidate : kStones)
        if (!areas::isUsed(candidate)) return;
    show(ramp);
    Global::instance->ta4 = true;
    Global::instance->OnSave();
}

void StonsUse::StoneL() { place(Global::instance->s1, stone_l); }
void StonsUse::StoneC() { place(Global::instance->s2, stone_c); }
void StonsUse::StoneR() { place(Global::instance->s3, stone_r); }

void StonsUse::StoneBtn() {
    AudioManager::play(0);
    if (Global::instance->ta4) MoveMethod::run(*this, "GotoMon3");
}

void StonsUse::describe(engine::TypeBuilder<StonsUse>& t) {
    t.field("stone_l", &StonsUse::stone_l);
    t.field("stone_c", &StonsUse::stone_c);
    t.field("stone_r", &StonsUse::stone_r);
    t.field("stonebtn", &StonsUse::stonebtn);
    t.field("ramp", &StonsUse::ramp);
    t.op("StoneL", &StonsUse::StoneL);
    t.op("StoneC", &StonsUse::StoneC);
    t.op("StoneR", &StonsUse::StoneR);
    t.op("StoneBtn", &StonsUse::StoneBtn);
}
