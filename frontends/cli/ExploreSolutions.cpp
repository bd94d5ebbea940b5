// Reading the declared puzzle solutions.
#include "frontends/cli/ExploreSolutions.h"

#include <nlohmann/json.hpp>

#include "engine/content/ResourceIndex.h"

namespace cli {

namespace {

// Appends the strings of an optional list to out. A missing field counts as an empty list. On
// false, out may already hold the strings before the bad element (["a", 3] leaves "a"), so the
// caller must drop it.
bool lines(const nlohmann::json& entry, const char* field, std::vector<std::string>& out) {
    if (!entry.contains(field)) return true;
    const nlohmann::json& list = entry[field];
    if (!list.is_array()) return false;
    for (auto& line : list) {
        if (!line.is_string()) return false;
        out.push_back(line.get<std::string>());
    }
    return true;
}

}  // namespace

Solutions readSolutions(const engine::ResourceIndex& resources, std::vector<std::string>& problems) {
    Solutions out;
    const std::string* text = resources.find("solutions");
    if (!text) return out;
    const std::string file = resources.fileOf("solutions");
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // reports as a problem.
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
        // Both fields are checked even if the first is bad, so one pass reports every malformed
        // list of the entry.
        for (auto [field, into] : {std::pair{"solve", &s.solve}, std::pair{"wrong", &s.wrong}})
            if (!lines(entry, field, *into)) {
                problems.push_back(file + ": " + id + ": " + field + ": expected a list of script lines");
                ok = false;
            }
        // Catches a missing or empty solve. Testing ok first spares a malformed entry a second
        // message. An empty wrong is accepted.
        if (ok && s.solve.empty()) {
            problems.push_back(file + ": " + id + ": solve: no lines");
            ok = false;
        }
        if (ok) out[id] = std::move(s);
    }
    return out;
}

}  // namespace cli
