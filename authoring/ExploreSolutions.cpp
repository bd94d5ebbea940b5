// Reading the declared puzzle solutions.
#include "authoring/ExploreSolutions.h"

#include <nlohmann/json.hpp>

#include "engine/content/ResourceIndex.h"

namespace authoring {

namespace {

// What a finger can do: a solution that gives items or calls operations
// would prove nothing about the game.
const char* const kPlayerCommands[] = {"tap", "tapat", "slot", "select", "wait"};

// Compares the whole first word, so "tapat 3 4" yields "tapat" and is not taken for "tap". A line
// without a space is its own command; an empty line or one with a leading space is refused.
bool playerLine(const std::string& line) {
    std::string command = line.substr(0, line.find(' '));
    for (const char* c : kPlayerCommands)
        if (command == c) return true;
    return false;
}

// "" when the field is a list of player's script lines, else what is wrong.
std::string lines(const nlohmann::json& entry, const char* field, std::vector<std::string>& out) {
    // A missing field is no fault here: `out` stays empty and the caller decides whether that is
    // allowed.
    if (!entry.contains(field)) return "";
    const nlohmann::json& list = entry[field];
    if (!list.is_array()) return "expected a list of script lines";
    for (auto& line : list) {
        if (!line.is_string()) return "expected a list of script lines";
        if (!playerLine(line.get<std::string>()))
            return "\"" + line.get<std::string>() + "\" is not a player's action (tap, tapat, slot, select, wait)";
        // Lines before a faulty one are already in `out` by the time the fault is returned, so the
        // caller must drop the whole entry.
        out.push_back(line.get<std::string>());
    }
    return "";
}

}  // namespace

// A faulty entry is reported and left out while the others are still read. The worker then lists
// its puzzle as undeclared wherever it is shown.
Solutions readSolutions(const engine::ResourceIndex& resources, std::vector<std::string>& problems) {
    Solutions out;
    const std::string* text = resources.find("solutions");
    if (!text) return out;
    const std::string file = resources.fileOf("solutions");
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back(file + ": not a JSON object of puzzle solutions");
        return out;
    }
    for (auto& [id, entry] : doc.items()) {
        if (!entry.is_object()) {
            problems.push_back(file + ": " + id + ": expected an object with scene, solve and wrong");
            continue;
        }
        PuzzleSolution s;
        if (!entry.contains("scene") || !entry["scene"].is_string()) {
            problems.push_back(file + ": " + id + ": scene: expected the name of a game scene");
            continue;
        }
        s.scene = entry["scene"].get<std::string>();
        bool ok = true;
        // Both fields are read even if the first fails, so one run reports the faults of each.
        for (auto [field, into] : {std::pair{"solve", &s.solve}, std::pair{"wrong", &s.wrong}})
            if (std::string fault = lines(entry, field, *into); !fault.empty()) {
                problems.push_back(file + ": " + id + ": " + field + ": " + fault);
                ok = false;
            }
        // Catches a missing `solve` as well as an empty list; `wrong` may be either. Testing `ok`
        // first avoids a second message for a list already refused.
        if (ok && s.solve.empty()) {
            problems.push_back(file + ": " + id + ": solve: no lines");
            ok = false;
        }
        if (ok) out[id] = std::move(s);
    }
    return out;
}

}  // namespace authoring
