// What an exploration found, as the player would ask it: can the game be
// finished, and how at the shortest; which game scenes and items can be
// reached; where the player gets stuck for good (soft-locks); whether each
// declared puzzle solution opens its lock and its wrong entry does not.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "authoring/Explorer.h"

namespace engine {
class ResourceIndex;
}

namespace authoring {

struct SoftLock {
    int state = -1;
    StateSummary summary;
    std::vector<std::string> path;  // action labels from the start
    int ways = 1;                   // soft-locked states in the same place
};

struct ExploreReport {
    size_t states = 0, moves = 0;
    bool complete = true;
    std::vector<std::string> stepLines;  // searching by hint step: where each step was searched from
    int ending = -1;  // the nearest state showing the ending, -1 when none
    std::vector<std::string> pathToEnding;  // action labels
    std::vector<const Action*> endingWay;   // the same actions, of the exploration analysed
    std::vector<std::string> scenesReached, scenesUnreachable;
    std::vector<int> itemsObtained, itemsNeverObtained;
    int mostHeld = 0;
    int fullPickup = -1;  // a state in which an item was picked up with no slot free
    std::vector<std::string> fullPickupPath;
    std::vector<SoftLock> softLocks;  // one per place (top-level and game scene), the nearest first
    size_t softLockedStates = 0;
    std::vector<std::string> solutionLines;  // "pass1 (koya7c): ok" / ": FAILED ..."
    long long hintFlows = 0;                 // hint flows played (see ExploreHints.h)
    // The ending is reached and neither its shortest way nor the search
    // watched the rewarded advertisement (the search never does: the hint
    // flows are played apart from it).
    bool endingWithoutAd = false;
    std::vector<std::string> problems;       // everything that makes the run fail
};

// `resources` gives the game scenes (gameScenes/*) and items (about/Item*)
// of the pack.
ExploreReport analyse(const Exploration& e, const engine::ResourceIndex& resources);

void printReport(const ExploreReport& report, std::ostream& out);
nlohmann::ordered_json reportJson(const ExploreReport& report);

// Script lines with each run of waits merged into one.
std::vector<std::string> mergedWaits(const std::vector<std::string>& lines);

}  // namespace authoring
