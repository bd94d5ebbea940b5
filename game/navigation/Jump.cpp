// Jump: which game scene schedules which event, and what each event does.
#include "game/navigation/Jump.h"

#include "engine/runtime/World.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/shell/FadeOutScreen.h"
#include "game/state/Global.h"

namespace {
struct TimedEvent {
    const char* scene;
    const char* operation;
};

// A name matches at most one row, so each showing schedules at most one event.
constexpr TimedEvent kTimedEvents[] = {
    {"mon3", "Monopen"},   {"ban6", "Ban6anime"},    {"ban7", "Ban7anime"}, {"aco5", "Aco5anime"},
    {"aco6", "Enddoor1"},  {"enddoor1", "Enddoor2"}, {"enddoor2", "End"},
};
}  // namespace

// Runs after Move.OnMove has recorded the game scene just shown.
void Jump::onStart() {
    if (!Global::instance) return;
    for (const TimedEvent& event : kTimedEvents)
        if (Global::instance->presentScene == event.scene) invoke(event.operation, speed);
}

void Jump::soundAndMove(int soundNumber, const char* command) {
    AudioManager::play(soundNumber);
    MoveMethod::run(*this, command);
}

// Coming from "mon3", GotoRoom3 changes no music; the move saves ta1.
void Jump::Monopen() {
    AudioManager::play(21);
    if (Global::instance) Global::instance->ta1 = true;
    MoveMethod::run(*this, "GotoRoom3");
}

void Jump::Ban6anime() { soundAndMove(10, "GotoBan6_anime"); }
void Jump::Ban7anime() { soundAndMove(10, "GotoBan7_anime"); }
void Jump::Aco5anime() { soundAndMove(10, "GotoAco5_anime"); }

void Jump::Enddoor1() {
    if (AudioManager::instance) AudioManager::instance->StopBGM2();
    MoveMethod::run(*this, "GotoEnddoor1");
}

void Jump::Enddoor2() { soundAndMove(25, "GotoEnddoor2"); }

// The stage keeps "enddoor2"; the saved game resumes the finished game at
// "aco1".
void Jump::End() {
    AudioManager::play(22);
    if (Global::instance) {
        Global::instance->presentScene = "aco1";
        Global::instance->OnSave();
    }
    FadeOutScreen::startNamed(world());
}

void Jump::describe(engine::TypeBuilder<Jump>& t) {
    t.field("speed", &Jump::speed);
    t.op("Monopen", &Jump::Monopen);
    t.op("Ban6anime", &Jump::Ban6anime);
    t.op("Ban7anime", &Jump::Ban7anime);
    t.op("Aco5anime", &Jump::Aco5anime);
    t.op("Enddoor1", &Jump::Enddoor1);
    t.op("Enddoor2", &Jump::Enddoor2);
    t.op("End", &Jump::End);
}
