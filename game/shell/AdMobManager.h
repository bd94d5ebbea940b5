// AdMobManager: the long-lived advertisement manager. Drives the bottom
// banner, the medium-rectangle banner shown while the settings window is
// open, and the interstitial shown on request once it has loaded.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/ads/Ads.h"

class AdMobManager : public engine::Component {
public:
    static thread_local engine::Ref<AdMobManager> instance;  // one per thread, as Global's

    std::string android_BannerID;
    std::string android_InterstitialID;
    std::string iOS_BannerID;
    std::string iOS_InterstitianID;
    std::string deviceID1, deviceID2, deviceID3, deviceID4;
    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::BannerView> bannerView2;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    bool show = false;

    void onCreate() override;
    void onGui() override;
    void onDestroy() override;

    void RequestBanner();
    void DestroyBanner();
    void RequestBanner2();
    void DestroyBanner2();
    void RequestInterstitial();
    void ViewInterstitial();
    void DestroyInterstitial();

    static void describe(engine::TypeBuilder<AdMobManager>& t);

private:
    void InterstitialAd_OnAdClosed();
    // "SIMULATOR" and the four test devices, empty ones included.
    engine::AdRequest testDeviceRequest() const;
    // Destroys the banner in `slot`, if any, and loads a new one there.
    void replaceBanner(std::shared_ptr<engine::BannerView>& slot, engine::BannerSize size);
};
