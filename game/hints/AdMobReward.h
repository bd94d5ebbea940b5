// AdMobReward: keeps one rewarded advertisement loaded for unlocking hints,
// shows it when the player accepts the unlock offer, and switches from the
// offer to the hint page in the frame after the reward was earned. A failed
// load waits for the network in two-second steps and loads again.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/ads/Ads.h"

class AdMobReward : public engine::Component {
public:
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    engine::Ref<engine::SceneObject> hintpage;
    engine::Ref<engine::SceneObject> hintinfo;
    engine::Ref<engine::SceneObject> nonloadinfo;
    bool isRewarded = false;

    void onStart() override;
    void onUpdate(double dt) override;
    // A reward earned during the last frame is shown at the next one.
    bool animating() const override { return isRewarded; }

    void UserChoseToWatchAd();
    void CloseNonloadinfo();
    void ShowRewardResult();
    void CreateAndLoadRewardedAd();

    static void describe(engine::TypeBuilder<AdMobReward>& t);

private:
    void RequestRewardAd();
    // A new ad for the rewarded ad unit with the handlers of the first ad
    // (all six) or of the reloads (loaded, failed to load, reward, closed).
    void createAndLoad(bool firstAd);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const std::string& type, double amount);
    void HandleRewardedAdClosed();
    void _waitConnectReward();
};
