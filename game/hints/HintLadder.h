// The hint ladder: which puzzle the player is on. The current hint is the
// first row whose condition holds; the hint button and the hint page walk
// the same rows in the same order.
#pragma once
#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/hints/Hintpage.h"
#include "game/state/Global.h"

struct HintRow {
    enum class Test { ItemNotUsed, FlagClear, FlagSet, Otherwise };
    Test test;
    int item;                // ItemNotUsed: the item number
    bool Global::*progress;  // FlagClear, FlagSet: the progress flag
    bool Global::*hintFlag;  // the unlock of this step; null: shown without one
    engine::Ref<engine::SceneObject> Hintpage::*entry;
    bool removedWhenPassed;                                       // its entry goes once the player is past it
    engine::Ref<engine::SceneObject> Hintpage::*removedWhenCurrent;  // another entry that goes at this step
    bool silent;                                                  // the hint button plays no sound
};

extern const HintRow kHintLadder[];
extern const std::size_t kHintLadderSize;

bool hintRowHolds(const HintRow& row, const Global& global);
// The current row; the last one always holds.
const HintRow& currentHintRow(const Global& global);
