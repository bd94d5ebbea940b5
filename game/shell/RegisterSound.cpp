// Registers the sound component.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/shell/AudioManager.h"

// Adds the sound component under the name "AudioManager" to the caller's registry.
void registerSoundTypes(engine::TypeRegistry& registry) { registry.add<AudioManager>("AudioManager"); }
