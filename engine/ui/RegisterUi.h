// Registers the engine's own component types (pictures, labels, buttons,
// sliders, blockers, audio sources) with a registry.
#pragma once

namespace engine {
class TypeRegistry;
void registerUiTypes(TypeRegistry& registry);
}  // namespace engine
