// The world's game scenes and navigation commands, read from the content
// pack: the game scenes are the pack's "gameScenes/<name>" templates and the
// scenes the commands move to, grouped into regions by the letters their
// names start with; the plain commands
// (GotoX -> x, nothing else) are the rows of the resource "navigation"; the
// commands with conditions come from Commands.cpp. MoveMethod registers one
// operation per command; the validator and the explorer walk the scenes and
// read each command's targets from here.
#pragma once
#include <string>
#include <vector>

#include "game/navigation/Commands.h"

namespace engine {
class ResourceIndex;
}

struct SceneRegion {
    std::string prefix;
    std::vector<std::string> scenes;
};

class NavigationTable {
public:
    // False, with what is wrong in `error`, when the resource "navigation" is
    // missing or malformed or a plain command is not "Goto" + a name.
    static bool read(const engine::ResourceIndex& pack, NavigationTable& table, std::string& error);

    // The regions in world order (the table's optional "regions", then any
    // other prefix alphabetically), each with its scenes in natural order
    // ("tou2" before "tou10").
    const std::vector<SceneRegion>& regions() const { return regions_; }
    // Every game scene, region by region.
    const std::vector<std::string>& scenes() const { return scenes_; }
    // Every command: the plain ones first, then those with conditions.
    const std::vector<NavigationCommand>& commands() const { return commands_; }
    // The command of that name, or null.
    const NavigationCommand* find(const std::string& name) const;
    // Every game scene the command can move to, in rule order, each once;
    // empty for an unknown command.
    std::vector<std::string> targets(const std::string& command) const;

private:
    std::vector<SceneRegion> regions_;
    std::vector<std::string> scenes_;
    std::vector<NavigationCommand> commands_;
};
