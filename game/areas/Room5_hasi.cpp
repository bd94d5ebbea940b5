// The bridge animation: a chain of delayed steps, each scheduled by the one
// before, so leaving the game scene drops whatever is still pending.
#include "game/areas/Room5_hasi.h"

#include <functional>

#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"

namespace {

// Reveals the bridge pieces one after another from a table that drives set-up, timing and
// registration alike. onCreate hides the pieces in the table, onStart schedules its first row, and
// showPiece shows a piece and schedules the row's successor until Fin moves on. With 0.7 seconds
// per step, Hasi2 runs at about 0.7 seconds, Hasi5 at 2.8 and Fin at 3.5.
const double kStepSeconds = 0.7;

struct Step {
    const char* name;
    engine::Ref<engine::SceneObject> Room5_hasi::*piece;
    const char* next;
};

// Each `next` must name another row or Fin, since invoke finds steps by name; hasi1 has no row and
// is therefore not hidden by onCreate.
const Step kSteps[] = {
    {"Hasi2", &Room5_hasi::hasi2, "Hasi3"},
    {"Hasi3", &Room5_hasi::hasi3, "Hasi4"},
    {"Hasi4", &Room5_hasi::hasi4, "Hasi5"},
    {"Hasi5", &Room5_hasi::hasi5, "Fin"},
};

}  // namespace

void Room5_hasi::onCreate() {
    for (const Step& step : kSteps) hide(this->*step.piece);
}

void Room5_hasi::onStart() { invoke(kSteps[0].name, kStepSeconds); }

void Room5_hasi::showPiece(const engine::Ref<engine::SceneObject>& piece, const char* nextStep) {
    AudioManager::play(24);
    show(piece);
    invoke(nextStep, kStepSeconds);
}

void Room5_hasi::Fin() { MoveMethod::run(*this, "GotoHasi4"); }

void Room5_hasi::describe(engine::TypeBuilder<Room5_hasi>& t) {
    t.field("hasi1", &Room5_hasi::hasi1);
    t.field("hasi2", &Room5_hasi::hasi2);
    t.field("hasi3", &Room5_hasi::hasi3);
    t.field("hasi4", &Room5_hasi::hasi4);
    t.field("hasi5", &Room5_hasi::hasi5);
    for (const Step& step : kSteps)
        t.op(step.name, std::function<void(Room5_hasi&)>(
                            [step](Room5_hasi& bridge) { bridge.showPiece(bridge.*step.piece, step.next); }));
    t.op("Fin", &Room5_hasi::Fin);
}
