// The simulated ad network: the advertising SDK of every front end and test.
// Loads take `loadSeconds` of the world's virtual clock and end loaded, with
// "no fill", with an internal error, or at once with a network error while
// the platform reports no network. A shown rewarded ad or interstitial is a
// blocking panel with a countdown and a close button; a rewarded ad pays its
// reward when the countdown reaches 0, and closing before that pays nothing.
// Banners are panels at their place on the canvas once loaded.
//
// Requests made through the handles are taken up at the network's next
// update (the frame's ad phase), and every event is delivered from there.
// The records below let tests see what the game asked for.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/ads/AdSimulation.h"
#include "engine/services/ads/AdSlot.h"
#include "engine/services/ads/Ads.h"

namespace engine {

struct AdLoadRecord {
    AdKind kind;
    std::string adUnitId;
    std::vector<std::string> testDevices;
    double at;  // virtual time the network took the request up
};

struct AdShowRecord {
    AdKind kind;
    std::string adUnitId;
    double at;
};

struct LiveBanner {
    std::string adUnitId;
    BannerSize size;
    AdPosition position;
    Ref<SceneObject> panel;
};

class SimulatedAdNetwork : public AdNetwork {
public:
    explicit SimulatedAdNetwork(AdSimulation settings = {}) : settings_(std::move(settings)) {}

    // Changes take effect from the next update.
    AdSimulation& settings() { return settings_; }

    void initialize(const std::string& applicationId) override;
    std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnitId) override;
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, BannerSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    void update(SceneHost& host, AdScreen& screen, double now) override;
    std::optional<double> nextDue(double now) const override;

    const std::string& applicationId() const { return applicationId_; }
    int initializations() const { return initializations_; }
    const std::vector<AdLoadRecord>& loads() const { return loads_; }
    size_t loadCount(AdKind kind) const;
    const std::vector<AdShowRecord>& shows() const { return shows_; }
    size_t showCount(AdKind kind) const;
    // Banners on screen, in the order they were created; a banner whose
    // handle was dropped without destroy stays here, as it stays on screen.
    std::vector<LiveBanner> liveBanners() const;
    bool showingFullScreen() const;

private:
    std::shared_ptr<AdSlot> addSlot(AdKind kind, const std::string& adUnitId);
    void advance(SceneHost& host, AdScreen& screen, AdSlot& slot, double now);
    void takeRequests(AdSlot& slot, double now);
    void advanceLoad(SceneHost& host, AdScreen& screen, AdSlot& slot, double now);
    void finishLoad(AdScreen& screen, AdSlot& slot, const std::string& error);
    void startShow(AdScreen& screen, AdSlot& slot, double now);
    void advanceShow(AdScreen& screen, AdSlot& slot, double now);
    void removePanel(AdScreen& screen, AdSlot& slot);
    bool keep(const AdSlot& slot) const;

    AdSimulation settings_;
    std::string applicationId_;
    int initializations_ = 0;
    std::vector<std::shared_ptr<AdSlot>> slots_;
    std::vector<AdLoadRecord> loads_;
    std::vector<AdShowRecord> shows_;
    double lastUpdate_ = 0;
};

}  // namespace engine
