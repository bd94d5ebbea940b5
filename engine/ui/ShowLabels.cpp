/*
 * Flips a stored preference and mirrors it in the sprite of the Picture on the same object.
 */
#include "engine/ui/ShowLabels.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/services/prefs/Preferences.h"
#include "engine/ui/Picture.h"

namespace engine {

// Only a stored 1 means on; a missing key reads as 0.
bool ShowLabels::enabled(const Preferences& prefs) { return prefs.getInt(kKey, 0) == 1; }

void ShowLabels::OnToggle() {
    Preferences& prefs = *host().services().prefs;
    prefs.setInt(kKey, enabled(prefs) ? 0 : 1);
    prefs.save();
    showState();
}

void ShowLabels::showState() {
    Ref<Picture> picture = object().getComponent<Picture>();
    // Without a Picture the preference still toggles.
    if (!picture) return;
    picture->setSprite(enabled(*host().services().prefs) ? onPicture_ : offPicture_);
}

}  // namespace engine
