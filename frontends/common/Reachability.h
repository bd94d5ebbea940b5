// Which game scenes a player can get to: from a game scene's template, the
// scenes its bindings lead to (navigation commands bound directly, area
// script operations that run a command, Move.OnMove with a scene name) and
// the timed events that move on by themselves.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {
struct Template;
class TemplateCache;
}  // namespace engine
class NavigationTable;

namespace frontend {

// What a game scene's template can run to move on: the navigation commands
// (bound, run by an area-script operation or by a timed event) and the
// scenes Move.OnMove names.
struct SceneLinks {
    std::vector<std::string> commands, scenes;
};
SceneLinks sceneLinks(const engine::Template& scene);

// Game scenes the template can move to, each once.
std::vector<std::string> sceneExits(const engine::Template& scene, const NavigationTable& navigation);

// Every game scene reachable from `start`, `start` included; scenes whose
// template is missing or broken are reached but lead nowhere.
std::set<std::string> reachableScenes(engine::TemplateCache& templates, const NavigationTable& navigation,
                                      const std::string& start);

}  // namespace frontend
