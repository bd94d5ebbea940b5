/*
 * Moves simulated ads from load request to result, show, countdown and close, all on the virtual
 * clock passed to `update`. The create methods put a slot in `slots_` and hand out a handle that
 * shares it, so a call on a handle leaves a flag or queued request that `advance` finds later.
 * `advance` then runs its steps in a fixed order: requests, load result, show, countdown. Results
 * travel back through the slot's weak handle references, and handlers may call into the network
 * again while an update is running.
 */
#include "engine/services/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneHost.h"
#include "engine/services/Services.h"
#include "engine/services/ads/AdScreen.h"
#include "engine/services/platform/Platform.h"

namespace engine {

namespace {

// Slack in seconds for rounding in clock sums: a load asked at 0.1 with 0.2 s of latency is due at
// 0.30000000000000004, and a clock reading 0.3 must still count as due.
constexpr double kEpsilon = 1e-9;

// Calls a handler on a copy: a handler may replace itself, or drop the
// handle it belongs to (a closed ad that requests the next one).
template <class Handle, class Fn, class... Args>
void emit(const std::weak_ptr<Handle>& handle, Fn Handle::*event, const Args&... args) {
    // The lock keeps the handle alive until the handler returns, even if the handler drops the
    // last outside reference. A handle that is already gone gets no event.
    std::shared_ptr<Handle> h = handle.lock();
    if (!h) return;
    Fn fn = (*h).*event;
    if (fn) fn(args...);
}

bool fullScreen(AdKind kind) { return kind != AdKind::Banner; }

}  // namespace

void SimulatedAdNetwork::initialize(const std::string& applicationId) {
    applicationId_ = applicationId;
    ++initializations_;
}

std::shared_ptr<AdSlot> SimulatedAdNetwork::addSlot(AdKind kind, const std::string& adUnitId) {
    auto slot = std::make_shared<AdSlot>();
    slot->kind = kind;
    slot->adUnitId = adUnitId;
    slots_.push_back(slot);
    return slot;
}

std::shared_ptr<RewardedAd> SimulatedAdNetwork::createRewarded(const std::string& adUnitId) {
    auto slot = addSlot(AdKind::Rewarded, adUnitId);
    auto handle = std::make_shared<SimulatedRewardedAd>(slot);
    // Weak on purpose: the handle owns the slot, so a strong reference back would form a cycle,
    // and `handleAlive` would stay true after the game let go.
    slot->rewardedHandle = handle;
    return handle;
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& adUnitId, BannerSize size,
                                                             AdPosition position) {
    auto slot = addSlot(AdKind::Banner, adUnitId);
    slot->size = size;
    slot->position = position;
    auto handle = std::make_shared<SimulatedBannerView>(slot);
    slot->bannerHandle = handle;
    return handle;
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::createInterstitial(const std::string& adUnitId) {
    auto slot = addSlot(AdKind::Interstitial, adUnitId);
    auto handle = std::make_shared<SimulatedInterstitialAd>(slot);
    slot->interstitialHandle = handle;
    return handle;
}

void SimulatedAdNetwork::update(SceneHost& host, AdScreen& screen, double now) {
    // A clock that went back is a new world (a restarted session): the ads of
    // the old one went with it and must not turn up on the new screen.
    if (now + kEpsilon < lastUpdate_) slots_.clear();
    lastUpdate_ = now;
    // Handlers may create ads; those are taken up at the next update (the
    // list may grow meanwhile: each slot is held by index).
    for (size_t i = 0, n = slots_.size(); i < n; ++i) {
        // The copied pointer keeps the slot valid when a handler creates an ad and `slots_`
        // reallocates.
        std::shared_ptr<AdSlot> slot = slots_[i];
        advance(host, screen, *slot, now);
    }
    // Erasing waits until the loop is done, since it shifts the indices the loop relies on.
    std::erase_if(slots_, [this](const std::shared_ptr<AdSlot>& s) { return !keep(*s); });
}

std::optional<double> SimulatedAdNetwork::nextDue(double now) const {
    std::optional<double> due;
    auto consider = [&due](double at) {
        if (!due || at < *due) due = at;
    };
    for (const auto& slot : slots_) {
        // Work asked for through a handle is due at once; it needs only an update to be taken up.
        if (slot->destroyed || !slot->requests.empty() || slot->showRequested) consider(now);
        if (slot->loading) consider(slot->loadDue);
        if (!slot->showing) continue;
        // The countdown on the panel changes at each whole second left.
        double remaining = settings_.adSeconds - (now - slot->shownAt);
        // Time until the shown number drops: with 3.4 s left the panel says 4, so the next event
        // is 0.4 s away; with exactly 3 s left it is 1 s away. Once the countdown is over nothing
        // is due, as only the player's tap can follow.
        if (remaining > kEpsilon) consider(now + remaining - (std::ceil(remaining - kEpsilon) - 1));
    }
    return due;
}

bool SimulatedAdNetwork::keep(const AdSlot& slot) const {
    if (slot.destroyed) return false;
    // A full-screen ad whose handle was dropped stays until it is closed, because its slot is what
    // removes the panel.
    if (slot.handleAlive() || slot.showing) return true;
    // A banner dropped without destroy stays up, as with a real SDK.
    return slot.kind == AdKind::Banner && (slot.loading || slot.panel);
}

void SimulatedAdNetwork::advance(SceneHost& host, AdScreen& screen, AdSlot& slot, double now) {
    if (slot.destroyed) {
        removePanel(screen, slot);
        // An interstitial destroyed while open ends without `onClosed`. Clearing `showing` lets a
        // later slot open its ad in this same update.
        slot.showing = false;
        slot.loaded = false;
        return;
    }
    takeRequests(slot, now);
    // Loading comes before showing, so a `show` called from `onLoaded` opens the ad in the same
    // update.
    advanceLoad(host, screen, slot, now);
    if (slot.showRequested && !slot.destroyed) {
        // Cleared before the attempt, so that a `show` called from `onFailedToShow` survives as a
        // new request for the next update.
        slot.showRequested = false;
        startShow(screen, slot, now);
    }
    if (slot.showing && !slot.destroyed) advanceShow(screen, slot, now);
}

void SimulatedAdNetwork::takeRequests(AdSlot& slot, double now) {
    // Requests queued together are each recorded but share one result. A request during a load
    // restarts the wait: with 1 s of latency, asking at 0 and again at 0.5 gives a result at 1.5.
    // An ad already loaded is given up for the new one.
    for (const AdRequest& request : slot.requests) {
        loads_.push_back({slot.kind, slot.adUnitId, request.testDevices, now});
        slot.loading = true;
        slot.loaded = false;
        slot.loadDue = now + settings_.loadSeconds;
    }
    slot.requests.clear();
}

void SimulatedAdNetwork::advanceLoad(SceneHost& host, AdScreen& screen, AdSlot& slot, double now) {
    if (!slot.loading) return;
    // Checked on each update while loading, ahead of the due time, so a connection lost midway
    // ends the load early.
    if (!host.services().platform->networkReachable()) finishLoad(screen, slot, "Network error: no connection");
    else if (now + kEpsilon < slot.loadDue) return;
    else if (settings_.failLoad) finishLoad(screen, slot, "Internal error");
    else if (!settings_.fill) finishLoad(screen, slot, "No fill");
    else finishLoad(screen, slot, "");
}

void SimulatedAdNetwork::finishLoad(AdScreen& screen, AdSlot& slot, const std::string& error) {
    // The state is settled before any event goes out, so a handler sees the right `isLoaded` and
    // may ask for another load.
    slot.loading = false;
    slot.loaded = error.empty();
    if (slot.kind == AdKind::Banner) {
        // A failed banner is simply absent; a reloaded one keeps its place.
        if (slot.loaded && !slot.panel) {
            const std::string& image =
                slot.size == BannerSize::MediumRectangle ? settings_.rectangleImage : settings_.bannerImage;
            slot.panel = screen.showBanner(slot.size, slot.position, image);
        }
        return;
    }
    // Interstitials have no load events; their owner has to poll `isLoaded`.
    if (slot.kind != AdKind::Rewarded) return;
    if (slot.loaded) emit(slot.rewardedHandle, &RewardedAd::onLoaded);
    else emit(slot.rewardedHandle, &RewardedAd::onFailedToLoad, error);
}

void SimulatedAdNetwork::startShow(AdScreen& screen, AdSlot& slot, double now) {
    std::string failure;
    // Refusal here leaves `loaded` as it was, so an ad blocked by another can be shown later
    // without a new load. A refused interstitial reports nothing.
    if (showingFullScreen()) failure = "Another ad is showing";
    else if (!slot.loaded) failure = "The ad is not loaded";
    else if (slot.kind == AdKind::Rewarded && settings_.failShow) {
        failure = "Internal error";
        slot.loaded = false;  // a failed show uses the ad up, as with the real SDK
    }
    if (!failure.empty()) {
        if (slot.kind == AdKind::Rewarded) emit(slot.rewardedHandle, &RewardedAd::onFailedToShow, failure);
        return;
    }
    // One load pays for one show.
    slot.loaded = false;
    slot.showing = true;
    slot.shownAt = now;
    // No countdown value is negative, so `advanceShow` writes the first status line in this same
    // update.
    slot.statusSeconds = -1;
    slot.rewardEarned = false;
    slot.panel = screen.showFullScreen(settings_.panelImage);
    shows_.push_back({slot.kind, slot.adUnitId, now});
    if (slot.kind == AdKind::Rewarded) emit(slot.rewardedHandle, &RewardedAd::onOpening);
}

void SimulatedAdNetwork::advanceShow(AdScreen& screen, AdSlot& slot, double now) {
    // With 5 s ads shown at 10, the clock at 11.2 leaves 3.8 s and the panel says 4; from 15 on it
    // says 0.
    double remaining = settings_.adSeconds - (now - slot.shownAt);
    bool rewarded = slot.kind == AdKind::Rewarded;
    // The panel's words change once a second, not every frame.
    const int seconds = remaining > kEpsilon ? int(std::ceil(remaining - kEpsilon)) : 0;
    if (slot.panel && seconds != slot.statusSeconds) {
        if (seconds > 0) screen.setStatus(*slot.panel, "残り " + std::to_string(seconds) + " 秒", std::to_string(seconds) + " s left");
        else if (rewarded) screen.setStatus(*slot.panel, "報酬を獲得しました", "Reward earned");
        else screen.setStatus(*slot.panel, "広告は終わりました", "The ad has finished");
        slot.statusSeconds = seconds;
    }
    if (seconds == 0 && rewarded && !slot.rewardEarned) {
        // `seconds` stays 0 until the player closes the panel, so this flag keeps the reward to
        // one payment. Paying comes before the close check: a tap noticed in the update that
        // reaches 0 still earns it.
        slot.rewardEarned = true;
        emit(slot.rewardedHandle, &RewardedAd::onUserEarnedReward, settings_.rewardType, settings_.rewardAmount);
    }
    if (slot.destroyed || !slot.showing) return;
    // Without a panel there is nothing to tap, so the ad counts as closed.
    if (slot.panel && !screen.closeRequested(*slot.panel)) return;
    removePanel(screen, slot);
    // Cleared before `onClosed`, so the handler no longer finds this ad showing and can ask for
    // the next one.
    slot.showing = false;
    if (rewarded) emit(slot.rewardedHandle, &RewardedAd::onClosed);
    else emit(slot.interstitialHandle, &InterstitialAd::onClosed);
}

void SimulatedAdNetwork::removePanel(AdScreen& screen, AdSlot& slot) {
    // The panel may be empty here, as when a banner is destroyed before it loaded;
    // `AdScreen::remove` ignores that.
    screen.remove(slot.panel);
    slot.panel.reset();
}

size_t SimulatedAdNetwork::loadCount(AdKind kind) const {
    return size_t(std::count_if(loads_.begin(), loads_.end(), [kind](const AdLoadRecord& r) { return r.kind == kind; }));
}

// Counts shows that opened; refused ones are never recorded, whereas `loadCount` includes loads
// that failed.
size_t SimulatedAdNetwork::showCount(AdKind kind) const {
    return size_t(std::count_if(shows_.begin(), shows_.end(), [kind](const AdShowRecord& r) { return r.kind == kind; }));
}

std::vector<LiveBanner> SimulatedAdNetwork::liveBanners() const {
    std::vector<LiveBanner> out;
    // A destroyed banner leaves this list at once, though its panel goes only when the network
    // next advances it.
    for (auto& slot : slots_)
        if (slot->kind == AdKind::Banner && !slot->destroyed && slot->panel)
            out.push_back({slot->adUnitId, slot->size, slot->position, slot->panel});
    return out;
}

bool SimulatedAdNetwork::showingFullScreen() const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [](const std::shared_ptr<AdSlot>& s) { return fullScreen(s->kind) && s->showing; });
}

}  // namespace engine
