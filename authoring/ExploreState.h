// What the explorer remembers of one moment of play: a fingerprint of
// everything that can change what the player may do next, and a short
// summary of it for the report. Two moments with the same fingerprint are
// the same state of the search.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "authoring/CliSession.h"
#include "authoring/SceneMemory.h"
#include "engine/services/prefs/Preferences.h"

namespace authoring {


// The saved game as the store holds it, in the store's order.
using SavedRecord = std::vector<std::pair<std::string, engine::PrefValue>>;

struct StateSummary {
    std::string toplevel;   // the top-level scene
    std::string scene;      // the game scene on the stage, "" outside the main game scene
    std::vector<int> got;   // item numbers carried (status "got")
    std::vector<int> used;  // item numbers spent
    int slotsFilled = 0;    // inventory slots that show an item
    int hintStep = -1;      // the row of the hint ladder the player is on; -1 without a game state
    int flagsSet = 0;       // progress flags set
    // A timed event is pending (see timedComponents). When it comes depends
    // on how the state was reached, which the fingerprint does not hold, so
    // such a state is rebuilt only by replaying the way to it.
    bool timed = false;

    // How much of the game is done: items spent count twice, items carried
    // and flags set once.
    int done() const { return 2 * int(used.size()) + int(got.size()) + flagsSet; }
};

struct Snapshot {
    std::uint64_t hash = 0;
    StateSummary summary;
    std::string record;  // the saved game, packed
};

// Fingerprints the session's world as it stands: the top-level scene, the
// saved game, the whole game-state record in memory (unsaved flags too; the
// scene-local memory only where it is read, see countSceneMemoryIn), the
// selection, every shown object of the scene (but scenery on a timer, see
// sceneryShownBy) with the texts and pictures it shows (but the items'
// pictures in the slots), the shown full-screen advertisement panels, and
// which components of the scene have timed events pending.
Snapshot takeSnapshot(Session& session);

// Where this thread's fingerprints count the game's scene-local memory (the
// scene to go back to, the four-button panel's flags: see SceneMemory.h);
// nullopt, as without a call: everywhere.
void countSceneMemoryIn(std::optional<SceneMemory> memory);

// True when this thread's fingerprints count scene-local memory in `scene`
// (see countSceneMemoryIn), or count it everywhere.
bool readsSceneMemory(const std::string& scene);

// The hash of takeSnapshot alone.
std::uint64_t stateFingerprint(Session& session);

// The fingerprint of what an item close-up offers: the state's fingerprint
// without the game scene on the stage (its objects and its name). A
// close-up covers the stage, and its operations read only the game state
// and the inventory bar, so two states with the same close-up fingerprint
// offer the same close-up.
std::uint64_t closeUpFingerprint(Session& session);

// The state's fingerprint less what using a hint records: the hint flags
// (the unlock of each step of the hint ladder), in the saved game and in
// memory. Nothing else of a hint or an advertisement is saved.
std::uint64_t fingerprintWithoutHintFlags(Session& session);
// The saved game's keys of the hint flags ("hi1", "hi2", "hi2a", ...).
std::vector<std::string> hintFlagKeys();

// A saved game packed into one text, as the search keeps it (a few million
// of them): each entry its key's number (numbered once for the process),
// the kind of its value and the value. Two saved games with the same
// entries in the same order pack the same.
std::string packRecord(const SavedRecord& record);
SavedRecord unpackRecord(const std::string& packed);

// The packed saved game with another game scene as the one the player is in.
std::string recordWithScene(const std::string& packed, const std::string& scene);

// A fingerprint of a packed saved game.
std::uint64_t recordHash(const std::string& packed);
// A fingerprint of what a packed saved game holds of the player's progress:
// all but the game scene and the order of the items in the slots.
std::uint64_t progressHash(const std::string& packed);

// Makes the store hold exactly `record`'s values; false when it holds keys
// that the record lacks (the store cannot forget a key).
bool writeRecord(engine::Preferences& prefs, const SavedRecord& record);

}  // namespace authoring
