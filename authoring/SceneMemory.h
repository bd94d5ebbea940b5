// Memory of the game that only some game scenes read, and that is set anew
// on the way into them: elsewhere it tells nothing of what the player may do
// next, yet it stays as it was left and would read as part of every later
// state. Counted only where it is read, states that differ in nothing else
// are one.
// - The game scene to go back to (Global::modori): a shared scene reached
//   from two others (the upper shelf, from the workshop and from the safe)
//   remembers which its back button leads to; the commands into it set it.
// - The four-button panel's flags (the unsaved g1..g4): each button of the
//   panel sets them afresh when its scene is built, and only the panel reads
//   them.
#pragma once
#include <optional>
#include <set>
#include <string>

namespace engine {
class TemplateCache;
}
class NavigationTable;

namespace authoring {

struct SceneMemory {
    // The game scenes with a control that runs a navigation command testing
    // the scene to go back to, when every way into them from any other game
    // scene is a command that sets it on the way. Without that (a way in
    // that leaves it as it was, or a scene moved to by Move.OnMove),
    // nullopt: it counts everywhere.
    std::optional<std::set<std::string>> returnScene;
    // The game scenes whose templates build the four-button panel: there
    // alone its flags count. Other unsaved flags count everywhere.
    std::set<std::string> panelFlags;
};

SceneMemory sceneMemory(engine::TemplateCache& templates, const NavigationTable& navigation);

// The unsaved flags (saved-game keys of Global's progress flags) that the
// panel sets when its scene is built.
bool isPanelFlag(const std::string& key);

}  // namespace authoring
