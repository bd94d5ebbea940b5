#include "engine/ui/ShowLabels.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "engine/ui/Picture.h"

namespace engine {

bool ShowLabels::enabled(const Preferences& prefs) { return prefs.getInt(kKey, 0) == 1; }

void ShowLabels::OnToggle() {
    Preferences& prefs = world().prefs();
    prefs.setInt(kKey, enabled(prefs) ? 0 : 1);
    prefs.save();
    showState();
}

void ShowLabels::showState() {
    Ref<Picture> picture = object().getComponent<Picture>();
    if (!picture) return;
    picture->setSprite(enabled(world().prefs()) ? onPicture_ : offPicture_);
}

}  // namespace engine
