// The game's registration function: every component type of the game, by
// the name content uses for it.
#pragma once

namespace engine {
class TypeRegistry;
}

void registerGameTypes(engine::TypeRegistry& registry);
