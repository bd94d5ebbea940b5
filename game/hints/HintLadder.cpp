#include "game/hints/HintLadder.h"

namespace {
using T = HintRow::Test;
using G = Global;
using P = Hintpage;
}  // namespace

// po4 and po5 are tested before po3, and po8 before ta7, on purpose: that is
// the order the puzzles are met in.
const HintRow kHintLadder[] = {
    {T::ItemNotUsed, 4, nullptr, &G::hi1, &P::hint1, true, nullptr, false},
    {T::ItemNotUsed, 9, nullptr, &G::hi2, &P::hint2, true, nullptr, false},
    {T::FlagClear, 0, &G::po2, &G::hi2a, &P::hint2a, true, nullptr, false},
    {T::FlagClear, 0, &G::po4, &G::hi3, &P::hint3, true, nullptr, false},
    {T::FlagClear, 0, &G::po5, &G::hi4, &P::hint4, true, nullptr, false},
    {T::FlagClear, 0, &G::po3, &G::hi5, &P::hint5, true, nullptr, false},
    {T::FlagClear, 0, &G::po6, &G::hi6, &P::hint6, true, nullptr, false},
    {T::FlagClear, 0, &G::ta1, &G::hi7, &P::hint7, true, nullptr, false},
    {T::FlagClear, 0, &G::po7, &G::hi8, &P::hint8, true, nullptr, false},
    {T::FlagClear, 0, &G::po9, &G::hi9, &P::hint9, true, nullptr, false},
    {T::ItemNotUsed, 14, nullptr, &G::hi10, &P::hint10, true, nullptr, false},
    // hint11 is the entry of the next two rows as well, so passing this row keeps it.
    {T::ItemNotUsed, 16, nullptr, &G::hi11, &P::hint11, false, nullptr, false},
    {T::FlagSet, 0, &G::po8, nullptr, &P::hint_non, false, &P::hint12, true},
    {T::FlagClear, 0, &G::ta7, nullptr, &P::hint11, false, nullptr, false},
    {T::Otherwise, 0, nullptr, &G::hi12, &P::hint12, false, &P::hint11, false},
};
const std::size_t kHintLadderSize = sizeof(kHintLadder) / sizeof(kHintLadder[0]);

bool hintRowHolds(const HintRow& row, const Global& global) {
    switch (row.test) {
        case T::ItemNotUsed: return Global::itemStatus(row.item) != "used";
        case T::FlagClear: return !(global.*row.progress);
        case T::FlagSet: return global.*row.progress;
        case T::Otherwise: return true;
    }
    return true;
}

const HintRow& currentHintRow(const Global& global) {
    for (std::size_t i = 0; i + 1 < kHintLadderSize; ++i)
        if (hintRowHolds(kHintLadder[i], global)) return kHintLadder[i];
    return kHintLadder[kHintLadderSize - 1];
}
