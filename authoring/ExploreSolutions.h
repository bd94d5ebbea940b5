// The solutions the content declares for its puzzles (the resource
// "solutions", content/solutions.json). The explorer presses a puzzle's
// buttons only through them, so that it never tries every combination of a
// lock:
//
//   {"pass1": {"scene": "koya7c", "solve": ["tap up0", ...], "wrong": [...]}}
//
// `solve` and `wrong` are lines of a `run` script, a player's actions only
// (tap, tapat, slot, wait), or "select N", which taps the slot that holds
// item N, wherever the order of pickups put it.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {
class ResourceIndex;
}

namespace authoring {

struct PuzzleSolution {
    std::string scene;  // the game scene the lock is worked in
    std::vector<std::string> solve, wrong;
};

using Solutions = std::map<std::string, PuzzleSolution>;

// The declared solutions; a pack without the resource declares none. Each
// problem names the file, the puzzle and the field.
Solutions readSolutions(const engine::ResourceIndex& resources, std::vector<std::string>& problems);

}  // namespace authoring
