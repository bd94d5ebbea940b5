/*
 * Turns a press of the hint button into one of two windows, chosen by the ladder row that
 * currentHintRow finds for the player's progress.
 */
#include "game/hints/Hint.h"

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/hints/HintLadder.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

void Hint::OpenHintinfo() {
    Global* g = Global::instance.get();
    if (!g) {
        world().log().error("Hint.OpenHintinfo: there is no Global; add the core objects to the scene");
        return;
    }
    const HintRow& row = currentHintRow(*g);
    if (!row.silent) AudioManager::play(0);
    // The null test must come first, since a null member pointer cannot be applied to g; the po8
    // row has no flag and goes straight to the page.
    if (!row.hintFlag || g->*row.hintFlag) show(hintpage);
    else show(hintinfo);
}

void Hint::CloseHintInfo() {
    AudioManager::play(0);
    hide(hintinfo);
}

void Hint::describe(engine::TypeBuilder<Hint>& t) {
    t.field("hintinfo", &Hint::hintinfo);
    t.field("hintpage", &Hint::hintpage);
    t.op("OpenHintinfo", &Hint::OpenHintinfo);
    t.op("CloseHintInfo", &Hint::CloseHintInfo);
}
