// What the player sees of the simulated ad network: the blocking full-screen
// panel of a rewarded ad or interstitial (marker, countdown, close button)
// and the banner panels, all under the world's overlay root and marked
// "simulated advertisement" (in the game's language) so nobody mistakes them
// for the game.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/ads/Ads.h"

namespace engine {

class Label;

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

// A full-screen panel ("AdPanel", with "AdMarker", "AdStatus", "AdClose"),
// drawn with `image` when one is named.
Ref<AdPanel> buildFullScreenAdPanel(World& world, const std::string& image = "");
// A banner panel ("AdBanner") at its place on the canvas, drawn with `image`
// when one is named.
Ref<SceneObject> buildBannerPanel(World& world, BannerSize size, AdPosition position, const std::string& image = "");
// Where a banner of `size` sits on the canvas.
RectF bannerRect(BannerSize size, AdPosition position);

}  // namespace engine
