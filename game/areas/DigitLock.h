// Digit locks: one wheel label per digit kept in the game state (Global.pass1
// or Global.pass2), so the wheels survive game-scene changes and are saved.
// A turn wraps 9 to 0; an entry compares the texts the labels show.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace areas {

using WheelLabels = std::vector<engine::Ref<engine::Label>>;

// Shows each wheel's stored digit on the label of the same index.
void showWheels(engine::Component& script, const WheelLabels& labels, const std::vector<int>& digits);
// Turns wheel `wheel` one step and shows the new digit. A wheel that the
// template or the game state lacks is a content error, and nothing turns.
bool turnWheel(engine::Component& script, const WheelLabels& labels, std::vector<int>& digits, int wheel);
// True when the first labels read `combination` in order; a missing label is
// a content error and counts as a mismatch.
bool wheelsRead(engine::Component& script, const WheelLabels& labels, const std::vector<std::string>& combination);

}  // namespace areas
