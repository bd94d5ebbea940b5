// The thirteen-switch board: flipping never tests it; the enter button
// does, and a wrong try puts the whole board back to its start.
#include "game/areas/Kawa_poti.h"

#include "game/areas/SwitchBoard.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {

using Board = Kawa_poti;

// Reset, flip, test and registration are all handed this one table, so a switch is changed in a
// single place. Each row ties a switch object to its flag on the board and to a bool for that
// switch.
const areas::SwitchTable<Board, 13> kSwitches = {{
    {&Board::sw1, &Board::a, false},
    {&Board::sw2, &Board::b, true},
    {&Board::sw3, &Board::c, true},
    {&Board::sw4, &Board::d, true},
    {&Board::sw5, &Board::e, false},
    {&Board::sw6, &Board::f, true},
    {&Board::sw7, &Board::g, false},
    {&Board::sw8, &Board::h, true},
    {&Board::sw9, &Board::i, true},
    {&Board::sw10, &Board::j, false},
    {&Board::sw11, &Board::k, true},
    {&Board::sw12, &Board::l, true},
    {&Board::sw13, &Board::m, false},
}};

}  // namespace

void Kawa_poti::onCreate() { areas::resetSwitches(*this, kSwitches); }

void Kawa_poti::OnSw(int number) {
    AudioManager::play(3);
    areas::flipSwitch(*this, kSwitches, number);
}

// The flag is set before the navigation command runs, and the return keeps an accepted board from
// being reset. A refused try plays the same sound as a flip.
void Kawa_poti::OnEnterKawaPo() {
    if (areas::allSwitchesOn(*this, kSwitches)) {
        Global::instance->po3 = true;
        AudioManager::play(16);
        MoveMethod::run(*this, "GotoKawa3");
        return;
    }
    AudioManager::play(3);
    areas::resetSwitches(*this, kSwitches);
}

// The switch operations are registered from the table; the enter button is not a switch and is
// added by hand.
void Kawa_poti::describe(engine::TypeBuilder<Kawa_poti>& t) {
    areas::describeSwitches(t, kSwitches);
    t.op("OnEnterKawaPo", &Kawa_poti::OnEnterKawaPo);
}
