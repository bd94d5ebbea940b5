// Where the simulated ad network shows its ads: panels on the player's
// screen, marked "simulated advertisement". The network decides when; the
// screen (engine/ui's OverlayAdScreen, in the world's overlay) how they look.
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/ads/Ads.h"

namespace engine {

class AdScreen {
public:
    virtual ~AdScreen() = default;
    // A full-screen ad that blocks what lies below: marker, countdown line and
    // close button, drawn with `image` when one is named.
    virtual Ref<SceneObject> showFullScreen(const std::string& image) = 0;
    // A banner at its place on the canvas.
    virtual Ref<SceneObject> showBanner(BannerSize size, AdPosition position, const std::string& image) = 0;
    // The countdown line of a full-screen ad, in both languages.
    virtual void setStatus(SceneObject& fullScreen, const std::string& japanese, const std::string& english) = 0;
    // True once the player has tapped the full-screen ad's close button.
    virtual bool closeRequested(const SceneObject& fullScreen) const = 0;
    // Takes a panel off the screen; an empty one is ignored.
    virtual void remove(const Ref<SceneObject>& panel) = 0;
};

}  // namespace engine
