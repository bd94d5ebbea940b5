/*
 * Turns the resource "navigation" and the pack's scene names into one checked table of commands,
 * scenes and regions. read parses and validates the JSON, collects the scenes, adds the plain
 * commands and then the conditional ones, and finally groups all scenes into ordered regions. The
 * result is built in a local table and handed over at the end, so a failed read leaves the
 * caller's table as it was. Lookups afterwards are linear scans over the stored commands.
 */
#include "game/navigation/NavigationTable.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/content/ResourceIndex.h"

namespace {

const std::string kSceneFolder = "gameScenes/";

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The leading letters form the region: "tou10" gives "tou". A name that starts with a digit gives
// an empty prefix, which is grouped like any other.
std::string regionOf(const std::string& scene) {
    size_t end = 0;
    while (end < scene.size() && std::isalpha(static_cast<unsigned char>(scene[end]))) ++end;
    return scene.substr(0, end);
}

// "tou2" before "tou10": runs of digits compare by their value.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t iEnd = i, jEnd = j;
            while (iEnd < a.size() && isDigit(a[iEnd])) ++iEnd;
            while (jEnd < b.size() && isDigit(b[jEnd])) ++jEnd;
            // At most nine digits are converted, because 999999999 still fits a 32-bit unsigned
            // long while longer runs could make stoul throw. For "tou2" and "tou10" this compares
            // 2 with 10.
            unsigned long x = std::stoul(a.substr(i, std::min<size_t>(iEnd - i, 9)));
            unsigned long y = std::stoul(b.substr(j, std::min<size_t>(jEnd - j, 9)));
            if (x != y) return x < y;
            // Equal numbers are skipped as whole runs, even when leading zeros make their lengths
            // differ, and the comparison goes on behind them.
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name is used up here, and the one with less left sorts first: "tou" comes before "tou1".
    // Two equal names give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// With the world order "tou" and the scenes tou10, naka1 and tou2, the result is tou with tou2 and
// tou10, then naka with naka1.
std::vector<SceneRegion> regionsOf(std::vector<std::string> scenes, const std::vector<std::string>& worldOrder) {
    std::sort(scenes.begin(), scenes.end(), naturalLess);
    std::vector<std::string> prefixes = worldOrder;
    std::vector<std::string> others;
    for (const std::string& scene : scenes) {
        std::string prefix = regionOf(scene);
        if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end() &&
            std::find(others.begin(), others.end(), prefix) == others.end())
            others.push_back(prefix);
    }
    std::sort(others.begin(), others.end());
    prefixes.insert(prefixes.end(), others.begin(), others.end());
    std::vector<SceneRegion> regions;
    for (const std::string& prefix : prefixes) {
        SceneRegion region{prefix, {}};
        // Scenes are already sorted, so each region receives its own in natural order.
        for (const std::string& scene : scenes)
            if (regionOf(scene) == prefix) region.scenes.push_back(scene);
        // A prefix from the world order that matches no scene produces no region.
        if (!region.scenes.empty()) regions.push_back(std::move(region));
    }
    return regions;
}

// A missing key counts as an error, so a caller with an optional key must test for it first. On
// failure `out` may already hold the entries before the bad one.
bool stringList(const nlohmann::json& root, const char* key, std::vector<std::string>& out, std::string& error) {
    auto found = root.find(key);
    if (found == root.end() || !found->is_array()) {
        error = std::string("navigation.json: \"") + key + "\" must be a list of names";
        return false;
    }
    for (const nlohmann::json& item : *found) {
        if (!item.is_string()) {
            error = std::string("navigation.json: \"") + key + "\" must be a list of names";
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

bool NavigationTable::read(const engine::ResourceIndex& pack, NavigationTable& table, std::string& error) {
    const std::string* text = pack.find("navigation");
    if (!text) {
        error = "the content has no navigation.json (the table of plain navigation commands)";
        return false;
    }
    // The last argument turns exceptions off; malformed text then yields a discarded value, which
    // the next check catches.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "navigation.json: not a JSON object";
        return false;
    }
    // Rejecting unknown keys makes a misspelt "regions" an error; it would otherwise be ignored
    // and the order silently lost.
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "comment" && it.key() != "regions" && it.key() != "plainCommands") {
            error = "navigation.json: unknown key \"" + it.key() + "\"";
            return false;
        }
    std::vector<std::string> worldOrder, plain;
    if ((root.contains("regions") && !stringList(root, "regions", worldOrder, error)) ||
        !stringList(root, "plainCommands", plain, error))
        return false;

    std::vector<std::string> scenes;
    for (const std::string& name : pack.namesUnder(kSceneFolder)) {
        std::string scene = name.substr(kSceneFolder.size());
        // Keeps direct children of the folder only: a name with a further slash or a dot is not
        // taken as a scene.
        if (!scene.empty() && scene.find('/') == std::string::npos && scene.find('.') == std::string::npos)
            scenes.push_back(scene);
    }
    NavigationTable built;
    for (const std::string& name : plain) {
        if (!isPlainCommandName(name)) {
            error = "navigation.json: \"" + name + "\" is not Goto followed by a game scene's name";
            return false;
        }
        if (built.find(name)) {
            error = "navigation.json: " + name + " is listed twice";
            return false;
        }
        built.commands_.push_back(plainCommand(name));
    }
    for (NavigationCommand& command : conditionalCommands()) {
        // Names must stay unique across both kinds, since find returns the first match and
        // MoveMethod registers one operation per name.
        if (built.find(command.name)) {
            error = "navigation.json: " + command.name + " has conditions of its own and cannot be a plain command";
            return false;
        }
        built.commands_.push_back(std::move(command));
    }
    // A scene a command names belongs to the world even while its template
    // is missing: validate reports it and the map draws it in red.
    for (const NavigationCommand& command : built.commands_)
        for (const std::string& scene : built.targets(command.name))
            if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
    built.regions_ = regionsOf(scenes, worldOrder);
    for (const SceneRegion& region : built.regions_)
        built.scenes_.insert(built.scenes_.end(), region.scenes.begin(), region.scenes.end());
    table = std::move(built);
    return true;
}

// The pointer refers into commands_, so it is valid only while this table lives and its commands
// are not replaced.
const NavigationCommand* NavigationTable::find(const std::string& name) const {
    for (const NavigationCommand& command : commands_)
        if (command.name == name) return &command;
    return nullptr;
}

std::vector<std::string> NavigationTable::targets(const std::string& command) const {
    std::vector<std::string> out;
    if (const NavigationCommand* found = find(command))
        for (const CommandRule& rule : found->rules)
            for (const std::string& scene : rule.moves)
                if (std::find(out.begin(), out.end(), scene) == out.end()) out.push_back(scene);
    return out;
}
