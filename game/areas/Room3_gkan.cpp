// Room3_gkan: the picture sequence towards "cube4_2" (see Room3_gkan.h).
#include "game/areas/Room3_gkan.h"

#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"

// Shows one picture at a time: set-up hides the three gohuru objects, Go1 to Go3 each reveal the
// next one and hide the one before, and Go4 leaves through MoveMethod. No step checks the current
// picture.
void Room3_gkan::onCreate() {
    hide(gohuru1);
    hide(gohuru2);
    hide(gohuru3);
}

void Room3_gkan::Go1() {
    AudioManager::play(8);
    show(gohuru1);
    hide(firstcp);
}

// Hides only gohuru1, so a call before Go1 would leave firstcp on show beside gohuru2.
void Room3_gkan::Go2() {
    AudioManager::play(8);
    hide(gohuru1);
    show(gohuru2);
}

void Room3_gkan::Go3() {
    AudioManager::play(8);
    hide(gohuru2);
    show(gohuru3);
}

void Room3_gkan::Go4() {
    AudioManager::play(15);
    MoveMethod::run(*this, "GotoCube4_2");
}

void Room3_gkan::describe(engine::TypeBuilder<Room3_gkan>& t) {
    t.field("firstcp", &Room3_gkan::firstcp);
    t.field("gohuru1", &Room3_gkan::gohuru1);
    t.field("gohuru2", &Room3_gkan::gohuru2);
    t.field("gohuru3", &Room3_gkan::gohuru3);
    t.op("Go1", &Room3_gkan::Go1);
    t.op("Go2", &Room3_gkan::Go2);
    t.op("Go3", &Room3_gkan::Go3);
    t.op("Go4", &Room3_gkan::Go4);
}
