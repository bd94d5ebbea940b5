/*
 * Works out the page from the game state anew in each update, so progress made elsewhere needs no
 * call to the page. Rows before the first one that holds can only remove their entries, and rows
 * after it are not looked at. Running the update is itself the unlock, so the page must open only
 * when the hint is free, unlocked or just earned.
 */
#include "game/hints/Hintpage.h"

#include "game/hints/HintLadder.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

void Hintpage::onUpdate(double) {
    Global* g = Global::instance.get();
    if (!g) return;
    for (std::size_t i = 0; i < kHintLadderSize; ++i) {
        const HintRow& row = kHintLadder[i];
        if (!hintRowHolds(row, *g)) {
            if (row.removedWhenPassed) destroy(this->*row.entry);
            continue;
        }
        // This is how hint11 goes at the last row: the rows that show it do not remove it when
        // passed.
        if (row.removedWhenCurrent) destroy(this->*row.removedWhenCurrent);
        // The unlock is saved the moment it is made, so that quitting with
        // the page still open does not lose the hint the player paid for.
        if (row.hintFlag && !(g->*row.hintFlag)) {
            // The flag, once set, fails the test above, so the save happens once and not in every
            // frame.
            g->*row.hintFlag = true;
            g->OnSave();
        }
        show(this->*row.entry);
        return;
    }
}

void Hintpage::CloseHintPage() {
    AudioManager::play(0);
    if (Global* g = Global::instance.get()) g->OnSave();
    hide(hintpage);
}

void Hintpage::describe(engine::TypeBuilder<Hintpage>& t) {
    t.field("hintpage", &Hintpage::hintpage);
    t.field("hint1", &Hintpage::hint1);
    t.field("hint2", &Hintpage::hint2);
    t.field("hint2a", &Hintpage::hint2a);
    t.field("hint3", &Hintpage::hint3);
    t.field("hint4", &Hintpage::hint4);
    t.field("hint5", &Hintpage::hint5);
    t.field("hint6", &Hintpage::hint6);
    t.field("hint7", &Hintpage::hint7);
    t.field("hint8", &Hintpage::hint8);
    t.field("hint9", &Hintpage::hint9);
    t.field("hint10", &Hintpage::hint10);
    t.field("hint11", &Hintpage::hint11);
    t.field("hint12", &Hintpage::hint12);
    t.field("hint_non", &Hintpage::hint_non);
    t.op("CloseHintPage", &Hintpage::CloseHintPage);
}
