// Registers the hint components: the ladder and page, the written hints and
// their window, and the rewarded unlock.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/hints/AdMobReward.h"
#include "game/hints/Hint.h"
#include "game/hints/Hint2.h"
#include "game/hints/HintMessage.h"
#include "game/hints/Hintpage.h"

void registerHintTypes(engine::TypeRegistry& registry) {
    registry.add<Hint>("Hint");
    registry.add<Hintpage>("Hintpage");
    registry.add<Hint2>("Hint2");
    registry.add<HintMessage>("HintMessage");
    registry.add<AdMobReward>("AdMobReward");
}
