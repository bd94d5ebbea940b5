/*
 * Runs a cycle of load, show, reward and reload around the single ad held in rewardedAd.
 * createAndLoad builds the ad, ties its events to the Handle methods and starts the load; closing
 * the ad leads straight back to it, a failed load by way of a wait for the network. The reward
 * event only raises isRewarded, and the next onUpdate lowers it and changes the page. Without an
 * ad network in the world no ad is created, and accepting the offer shows nonloadinfo.
 */
#include "game/hints/AdMobReward.h"

#include <sstream>

#include "engine/content/Config.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/platform/Platform.h"
#include "game/shell/AudioManager.h"

namespace {

constexpr double kReconnectWait = 2.0;

std::string formatAmount(double amount) {
    std::ostringstream out;
    out.precision(15);
    out << amount;
    return out.str();
}

}  // namespace

void AdMobReward::onStart() {
    if (engine::AdNetwork* ads = world().ads()) ads->initialize(world().config().text("ads.appId"));
    RequestRewardAd();
}

void AdMobReward::onUpdate(double) {
    if (!isRewarded) return;
    // Cleared before the page changes, so one earned reward switches the page once and animating()
    // turns false again.
    isRewarded = false;
    ShowRewardResult();
}

void AdMobReward::RequestRewardAd() { createAndLoad(true); }

void AdMobReward::CreateAndLoadRewardedAd() { createAndLoad(false); }

void AdMobReward::createAndLoad(bool firstAd) {
    engine::AdNetwork* ads = world().ads();
    if (!ads) return;
    // Replacing the pointer gives up this component's hold on the previous ad.
    rewardedAd = ads->createRewarded(world().config().text("ads.rewardedId"));
    // The handlers hold the component weakly: an ad may outlive the main
    // game scene, and its late events must not reach a destroyed component.
    engine::Ref<AdMobReward> me = self<AdMobReward>();
    engine::RewardedAd& ad = *rewardedAd;
    ad.onLoaded = [me] {
        if (AdMobReward* r = me.get()) r->HandleRewardedAdLoaded();
    };
    ad.onFailedToLoad = [me](const std::string& error) {
        if (AdMobReward* r = me.get()) r->HandleRewardedAdFailedToLoad(error);
    };
    if (firstAd) {
        ad.onOpening = [me] {
            if (AdMobReward* r = me.get()) r->HandleRewardedAdOpening();
        };
        ad.onFailedToShow = [me](const std::string& message) {
            if (AdMobReward* r = me.get()) r->HandleRewardedAdFailedToShow(message);
        };
    }
    ad.onUserEarnedReward = [me](const std::string& type, double amount) {
        if (AdMobReward* r = me.get()) r->HandleUserEarnedReward(type, amount);
    };
    ad.onClosed = [me] {
        if (AdMobReward* r = me.get()) r->HandleRewardedAdClosed();
    };
    // Loading starts last, so that a result reported at once already finds its handlers.
    ad.load(engine::AdRequest{});
}

void AdMobReward::UserChoseToWatchAd() {
    AudioManager::play(0);
    // A null ad and one that has not finished loading both end in nonloadinfo.
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
    else show(nonloadinfo);
}

void AdMobReward::CloseNonloadinfo() {
    hide(nonloadinfo);
    hide(hintinfo);
}

void AdMobReward::ShowRewardResult() {
    show(hintpage);
    hide(hintinfo);
    world().log().info("報酬getしました");
}

void AdMobReward::HandleRewardedAdLoaded() { world().log().info("HandleRewardedAdLoaded event received"); }

void AdMobReward::HandleRewardedAdFailedToLoad(const std::string&) { _waitConnectReward(); }

void AdMobReward::HandleRewardedAdOpening() { world().log().info("HandleRewardedAdOpening event received"); }

void AdMobReward::HandleRewardedAdFailedToShow(const std::string& message) {
    world().log().info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdMobReward::HandleUserEarnedReward(const std::string& type, double amount) {
    world().log().info("HandleRewardedAdRewarded event received for " + formatAmount(amount) + " " + type);
    isRewarded = true;
}

void AdMobReward::HandleRewardedAdClosed() {
    world().log().info("HandleRewardedAdClosed event received");
    CreateAndLoadRewardedAd();
}

void AdMobReward::_waitConnectReward() {
    engine::Ref<AdMobReward> me = self<AdMobReward>();
    // A returned number asks for another check after that many seconds; nullopt ends the routine.
    // With the network back after 5 seconds, the checks at 2 and 4 repeat and the one at 6 loads.
    // If that load fails too, its handler starts a new wait.
    startRoutine(kReconnectWait, [me]() -> std::optional<double> {
        AdMobReward* r = me.get();
        if (!r) return std::nullopt;
        if (!r->world().platform().networkReachable()) return kReconnectWait;
        r->CreateAndLoadRewardedAd();
        return std::nullopt;
    });
}

void AdMobReward::describe(engine::TypeBuilder<AdMobReward>& t) {
    t.field("hintpage", &AdMobReward::hintpage);
    t.field("hintinfo", &AdMobReward::hintinfo);
    t.field("nonloadinfo", &AdMobReward::nonloadinfo);
    t.op("UserChoseToWatchAd", &AdMobReward::UserChoseToWatchAd);
    t.op("CloseNonloadinfo", &AdMobReward::CloseNonloadinfo);
    t.op("ShowRewardResult", &AdMobReward::ShowRewardResult);
    t.op("CreateAndLoadRewardedAd", &AdMobReward::CreateAndLoadRewardedAd);
}
