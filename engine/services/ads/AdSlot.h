// The network's side of one simulated ad, shared between the handle the game
// holds and the network that advances it. Handles only record what was asked
// (load, show, destroy); the network acts on it at its next update, so all
// results arrive on the frame loop's clock, as events of a real SDK would.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/ads/Ads.h"

namespace engine {

enum class AdKind { Rewarded, Banner, Interstitial };

struct AdSlot {
    AdKind kind = AdKind::Rewarded;
    std::string adUnitId;
    BannerSize size = BannerSize::AdaptiveFullWidth;
    AdPosition position = AdPosition::Bottom;

    std::vector<AdRequest> requests;  // load calls the network has not seen yet
    bool loading = false;
    double loadDue = 0;
    bool loaded = false;

    bool showRequested = false;
    bool showing = false;
    double shownAt = 0;
    int statusSeconds = -1;  // the seconds left the panel says; 0 once it says the ad is over
    bool rewardEarned = false;

    bool destroyed = false;
    Ref<SceneObject> panel;  // on screen: the banner, or the full-screen panel

    // Where events go; empty once the game has dropped its handle.
    std::weak_ptr<RewardedAd> rewardedHandle;
    std::weak_ptr<InterstitialAd> interstitialHandle;
    std::weak_ptr<BannerView> bannerHandle;

    bool handleAlive() const {
        return !rewardedHandle.expired() || !interstitialHandle.expired() || !bannerHandle.expired();
    }
};

class SimulatedRewardedAd : public RewardedAd {
public:
    explicit SimulatedRewardedAd(std::shared_ptr<AdSlot> slot) : slot_(std::move(slot)) {}
    void load(const AdRequest& request) override { slot_->requests.push_back(request); }
    bool isLoaded() const override { return slot_->loaded; }
    void show() override { slot_->showRequested = true; }

private:
    std::shared_ptr<AdSlot> slot_;
};

class SimulatedInterstitialAd : public InterstitialAd {
public:
    explicit SimulatedInterstitialAd(std::shared_ptr<AdSlot> slot) : slot_(std::move(slot)) {}
    void load(const AdRequest& request) override {
        if (!slot_->destroyed) slot_->requests.push_back(request);
    }
    bool isLoaded() const override { return slot_->loaded && !slot_->destroyed; }
    void show() override {
        if (!slot_->destroyed) slot_->showRequested = true;
    }
    void destroy() override { slot_->destroyed = true; }

private:
    std::shared_ptr<AdSlot> slot_;
};

class SimulatedBannerView : public BannerView {
public:
    explicit SimulatedBannerView(std::shared_ptr<AdSlot> slot) : slot_(std::move(slot)) {}
    void load(const AdRequest& request) override {
        if (!slot_->destroyed) slot_->requests.push_back(request);
    }
    void destroy() override { slot_->destroyed = true; }

private:
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace engine
