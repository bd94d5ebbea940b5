// The game's registration function: every component type of the game, by
// the name content uses for it, in one list (GameTypes.cpp).
#pragma once

namespace engine {
class TypeRegistry;
}
class NavigationTable;

// `navigation` is the pack's scene list and command table (NavigationTable::read).
void registerGameTypes(engine::TypeRegistry& registry, const NavigationTable& navigation);
