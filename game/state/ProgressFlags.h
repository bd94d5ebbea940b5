// The 44 progress flags of Global as data: the saved game's key of each and
// whether it is saved. Save, load and the new-game reset all walk this one
// table, so a flag can never be saved under one key and loaded from another.
#pragma once
#include <vector>

#include "game/state/Global.h"

struct ProgressFlag {
    const char* key;
    bool Global::*member;
    bool saved;
};

// In the saved game's order (ta, po, hint flags, stones, pass1ok/pass2ok),
// followed by the unsaved g1..g4 of the four-button panel.
const std::vector<ProgressFlag>& progressFlags();
