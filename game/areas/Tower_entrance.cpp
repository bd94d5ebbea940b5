// The sixteen-switch board: start values per switch, flipped one at a time;
// only a switch turning true can complete the board, so only then is it tested.
#include "game/areas/Tower_entrance.h"

#include "game/areas/SwitchBoard.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {

using Board = Tower_entrance;

const areas::SwitchTable<Board, 16> kSwitches = {{
    {&Board::sw1, &Board::a, true},
    {&Board::sw2, &Board::b, false},
    {&Board::sw3, &Board::c, false},
    {&Board::sw4, &Board::d, true},
    {&Board::sw5, &Board::e, true},
    {&Board::sw6, &Board::f, false},
    {&Board::sw7, &Board::g, false},
    {&Board::sw8, &Board::h, true},
    {&Board::sw9, &Board::i, false},
    {&Board::sw10, &Board::j, true},
    {&Board::sw11, &Board::k, true},
    {&Board::sw12, &Board::l, false},
    {&Board::sw13, &Board::m, false},
    {&Board::sw14, &Board::n, false},
    {&Board::sw15, &Board::o, false},
    {&Board::sw16, &Board::p, false},
}};

}  // namespace

void Tower_entrance::onCreate() { areas::resetSwitches(*this, kSwitches); }

void Tower_entrance::OnSw(int number) {
    AudioManager::play(3);
    if (!areas::flipSwitch(*this, kSwitches, number)) return;
    if (!areas::allSwitchesOn(*this, kSwitches)) return;
    Global::instance->po5 = true;
    MoveMethod::run(*this, "GotoTou1_anime");
}

void Tower_entrance::describe(engine::TypeBuilder<Tower_entrance>& t) { areas::describeSwitches(t, kSwitches); }
