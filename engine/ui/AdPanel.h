// What the player sees of the simulated ad network: the blocking full-screen
// panel of a rewarded ad or interstitial (marker, countdown, close button)
// and the banner panels, all under the world's overlay root and marked
// "simulated advertisement" (in the game's language) so nobody mistakes them
// for the game.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/ads/AdScreen.h"

namespace engine {

class Label;
class SceneHost;

inline const char* const kAdMarker = "広告のシミュレーション";
inline const char* const kAdMarkerEn = "simulated advertisement";

// Sits on the root of a full-screen ad panel. The close button calls
// `close`; the network notices the request on its next update, removes the
// panel and reports the ad closed.
class AdPanel : public Component {
public:
    void close() { closeRequested_ = true; }
    bool closeRequested() const { return closeRequested_; }
    // The countdown line, in both languages.
    void setStatus(const std::string& japanese, const std::string& english);

    Ref<Label> status_;

    static void describe(TypeBuilder<AdPanel>& t);

private:
    bool closeRequested_ = false;
};

// The panels in the overlay of one world: a full-screen one is "AdPanel"
// (with "AdMarker", "AdStatus", "AdClose"), a banner "AdBanner".
class OverlayAdScreen : public AdScreen {
public:
    explicit OverlayAdScreen(SceneHost& host) : host_(host) {}

    Ref<SceneObject> showFullScreen(const std::string& image) override;
    Ref<SceneObject> showBanner(BannerSize size, AdPosition position, const std::string& image) override;
    void setStatus(SceneObject& fullScreen, const std::string& japanese, const std::string& english) override;
    bool closeRequested(const SceneObject& fullScreen) const override;
    void remove(const Ref<SceneObject>& panel) override;

private:
    SceneHost& host_;
};

// Where a banner of `size` sits on the canvas.
RectF bannerRect(BannerSize size, AdPosition position);

}  // namespace engine
