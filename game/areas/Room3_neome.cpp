// Room3_neome: the flashing object (see Room3_neome.h).
#include "game/areas/Room3_neome.h"

namespace {
// Blinks one object through a ring of operations that each set its visibility and schedule the
// next by name: hidden for 3.0 seconds, shown for 0.2, so one flash comes every 3.2 seconds.
constexpr double kDark = 3.0;
constexpr double kLit = 0.2;
}  // namespace

void Room3_neome::onStart() { flash(false, "Open1", kDark); }

void Room3_neome::Open1() { flash(true, "Open2", kLit); }
void Room3_neome::Open2() { flash(false, "Open3", kDark); }
void Room3_neome::Open3() { flash(true, "Open4", kLit); }
void Room3_neome::Open4() { flash(false, "Open1", kDark); }

void Room3_neome::flash(bool shown, const std::string& next, double wait) {
    setActive(neome, shown);
    // `next` has to be a name registered in describe, or the ring stops here.
    invoke(next, wait);
}

void Room3_neome::describe(engine::TypeBuilder<Room3_neome>& t) {
    t.field("neome", &Room3_neome::neome);
    t.op("Open1", &Room3_neome::Open1);
    t.op("Open2", &Room3_neome::Open2);
    t.op("Open3", &Room3_neome::Open3);
    t.op("Open4", &Room3_neome::Open4);
}
