// Where the game scene to go back to (Global::modori) matters. A shared
// game scene reached from two others (the upper shelf, from the workshop
// and from the safe) remembers which one its back button leads to. The
// value stays in memory after the player has left and reads as part of
// every later state, though nothing looks at it until the shared scene is
// entered again, which sets it anew. Counted only where it is read, states
// that differ in nothing else are one.
#pragma once
#include <optional>
#include <set>
#include <string>

namespace engine {
class TemplateCache;
}
class NavigationTable;

namespace authoring {

// The game scenes with a control that runs a navigation command testing
// the scene to go back to, when every way into them from any other game
// scene is a command that sets it on the way. Without that (a way in that
// leaves it as it was, or a scene moved to by Move.OnMove), nullopt: it
// counts everywhere.
std::optional<std::set<std::string>> scenesReadingReturnScene(engine::TemplateCache& templates,
                                                              const NavigationTable& navigation);

}  // namespace authoring
