// Registers the message popup.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/shell/Message.h"

// Adds the popup under the name "Message" to the caller's registry.
void registerMessageTypes(engine::TypeRegistry& registry) { registry.add<Message>("Message"); }
