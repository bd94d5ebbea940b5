// Registers the banner and interstitial manager.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/shell/AdMobManager.h"

void registerAdTypes(engine::TypeRegistry& registry) { registry.add<AdMobManager>("AdMobManager"); }
