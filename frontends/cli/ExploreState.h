// What the explorer remembers of one moment of play: a fingerprint of
// everything that can change what the player may do next, and a short
// summary of it for the report. Two moments with the same fingerprint are
// the same state of the search.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/prefs/Preferences.h"

namespace cli {

class Session;

// The saved game as the store holds it, in the store's order.
using SavedRecord = std::vector<std::pair<std::string, engine::PrefValue>>;

struct StateSummary {
    std::string toplevel;   // the top-level scene
    std::string scene;      // the game scene on the stage, "" outside the main game scene
    std::vector<int> got;   // item numbers carried (status "got")
    std::vector<int> used;  // item numbers spent
    int slotsFilled = 0;    // inventory slots that show an item
};

struct Snapshot {
    std::uint64_t hash = 0;
    StateSummary summary;
    SavedRecord record;
};

// Fingerprints the session's world as it stands: the top-level scene, the
// saved game, the whole game-state record in memory (unsaved flags too),
// the selection, every shown object of the scene with the texts and
// pictures it shows, the shown full-screen advertisement panels, and which
// components of the scene have timed events pending.
Snapshot takeSnapshot(Session& session);

// A fingerprint of a saved game alone.
std::uint64_t recordHash(const SavedRecord& record);

// Makes the store hold exactly `record`'s values; false when it holds keys
// that the record lacks (the store cannot forget a key).
bool writeRecord(engine::Preferences& prefs, const SavedRecord& record);

}  // namespace cli
