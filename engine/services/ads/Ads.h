// The advertising SDK interface. Events are delivered on the main thread,
// from the frame's timer phase, through the handlers the caller sets; an
// unset handler means nobody subscribed to that event.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AdScreen;
class SceneHost;

struct AdRequest {
    std::vector<std::string> testDevices;
};

enum class BannerSize { AdaptiveFullWidth, MediumRectangle };
enum class AdPosition { Bottom, Top };

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& message)> onFailedToShow;
    std::function<void(const std::string& type, double amount)> onUserEarnedReward;
    std::function<void()> onClosed;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    std::function<void()> onClosed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void initialize(const std::string& applicationId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, BannerSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    // Called by the world once per frame with the virtual clock, so that
    // simulated latency and events follow the same clock as everything else;
    // a simulated network shows its ads on `screen`.
    virtual void update(SceneHost& host, AdScreen& screen, double now) = 0;
    // The virtual time of the network's next event (a load that completes, a
    // countdown that ticks), so that a still game can sleep until then;
    // nothing while it waits only for the player.
    virtual std::optional<double> nextDue(double now) const = 0;
};

}  // namespace engine
