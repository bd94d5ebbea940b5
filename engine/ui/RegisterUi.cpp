/*
 * Adds the UI component types to the registry it is given, each under a string that matches its
 * class name. It keeps no state, so separate registries can be filled by separate calls.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/AdPanel.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ShowLabels.h"
#include "engine/ui/Slider.h"

namespace engine {

void registerUiTypes(TypeRegistry& registry) {
    registry.add<Picture>("Picture");
    registry.add<Label>("Label");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<Blocker>("Blocker");
    registry.add<AudioSource>("AudioSource");
    registry.add<AdPanel>("AdPanel");
    registry.add<ShowLabels>("ShowLabels");
}

}  // namespace engine
