// How the simulated ad network behaves: load latency, whether requests are
// filled, forced load or show failures, how long an ad plays before its
// reward is earned, the reward it pays, and the drawings its panels show. Tests set these directly; the
// front ends read them from the configuration ("ads.simulation").
#pragma once
#include <string>

namespace engine {

class Config;

struct AdSimulation {
    double loadSeconds = 1.0;  // virtual seconds from a load request to its result
    bool fill = true;          // false: every load ends with "no fill"
    bool failLoad = false;     // true: every load ends with an internal error
    bool failShow = false;     // true: every show of a rewarded ad fails
    double adSeconds = 5.0;    // countdown of a full-screen ad
    std::string rewardType = "Reward";
    double rewardAmount = 1;
    // Images (resource names, "art/ui/ad_panel") of the full-screen panel, the
    // full-width banner and the medium rectangle; empty: a plain colour.
    std::string panelImage, bannerImage, rectangleImage;

    // The values under "ads.simulation"; a missing key keeps its default, a
    // key of the wrong kind or a negative duration keeps it too and is named
    // in `error`.
    static AdSimulation fromConfig(const Config& config, std::string& error);
};

}  // namespace engine
