// The real game (the content built into the program) on a simulated disk:
// the saved game lives in a FilePreferences on a SimulatedDisk, written
// synchronously, so that a test or the monkey can damage, cut or inspect it
// between any two events.
#pragma once
#include <memory>
#include <string>

#include "engine/services/prefs/PrefsFile.h"
#include "frontends/common/GameSession.h"
#include "tests/reliability/SimulatedDisk.h"

namespace reliability {

inline const std::string kSavePath = "save";

// A session on `disk`, booted into `scene`; null with `error` set when it
// cannot start.
std::unique_ptr<frontend::GameSession> openGame(SimulatedDisk& disk, const std::string& scene, std::string& error);

// From the title screen: Continue when it is offered, else a new game; true
// once the main game scene shows a game scene on its stage.
bool enterGame(frontend::GameSession& game);

// The saved game as the file holds it (empty when it is missing or damaged).
engine::PrefEntries savedOnDisk(const SimulatedDisk& disk);

// The saved game of a real session: a new game with two items picked up and
// a move, as the live file's bytes.
std::string realSavedGame();

// What is wrong with the running game, or "" when nothing is: an item in two
// slots, a selection of an item not held, an empty stage in the main scene.
std::string brokenInvariant(frontend::GameSession& game);

}  // namespace reliability
