// The short notice the desktop window and the browser page draw over the
// game while saving fails, so that the player knows their progress is not
// being kept; it goes with the next good save. The text front end prints the
// store's log line instead.
#pragma once
#include "engine/ui/DisplayList.h"

namespace engine {
class World;
}

namespace frontend {

// Appends the notice on top of `list` while the world's store reports a
// failed save; the language follows the game's.
void addSaveNotice(engine::DisplayList& list, const engine::World& world);

}  // namespace frontend
