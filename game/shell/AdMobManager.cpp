/*
 * Reads the advertisement ids from the config at creation and uses them for later requests to the
 * ad network; without a network, requests do nothing. Both banners go through replaceBanner, which
 * empties a slot before filling it. The interstitial runs in a cycle: a request starts loading,
 * ViewInterstitial only raises the show flag, onGui shows the ad once it is also loaded, and
 * closing it destroys it and requests the next.
 */
#include "game/shell/AdMobManager.h"

#include "engine/content/Config.h"
#include "engine/runtime/World.h"

thread_local engine::Ref<AdMobManager> AdMobManager::instance;

namespace {
// The emulator keyword the SDK expects first among test devices.
const char* const kSimulatorDevice = "SIMULATOR";
}  // namespace

void AdMobManager::onCreate() {
    // The first manager created stays the instance across scene loads; a later one removes its own
    // object and leaves instance alone.
    if (!instance) {
        instance = self<AdMobManager>();
        world().keepAcrossLoads(object());
    } else {
        world().destroy(object());
    }
    const engine::Config& config = world().config();
    android_BannerID = config.text("ads.androidBannerId");
    android_InterstitialID = config.text("ads.androidInterstitialId");
    iOS_BannerID = config.text("ads.iosBannerId");
    iOS_InterstitianID = config.text("ads.iosInterstitialId");
    std::vector<std::string> devices = config.texts("ads.testDevices");
    // Makes the four reads below valid for a list of any length: one configured device leaves
    // three empty ids, and of six the last two are dropped.
    devices.resize(4);
    deviceID1 = devices[0];
    deviceID2 = devices[1];
    deviceID3 = devices[2];
    deviceID4 = devices[3];
}

void AdMobManager::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the live manager.
    if (instance.get() == this) instance.reset();
}

void AdMobManager::onGui() {
    if (show && interstitialAd && interstitialAd->isLoaded()) {
        // Lowered before showing, so one request shows one ad; until the ad has loaded, the flag
        // stays up and is checked again on the next call.
        show = false;
        interstitialAd->show();
    }
}

engine::AdRequest AdMobManager::testDeviceRequest() const {
    return engine::AdRequest{{kSimulatorDevice, deviceID1, deviceID2, deviceID3, deviceID4}};
}

void AdMobManager::replaceBanner(std::shared_ptr<engine::BannerView>& slot, engine::BannerSize size) {
    engine::AdNetwork* ads = world().ads();
    if (!ads) return;
    // A banner overwritten without destroy would stay on screen for good.
    if (slot) slot->destroy();
    slot = ads->createBanner(android_BannerID, size, engine::AdPosition::Bottom);
    slot->load(testDeviceRequest());
}

void AdMobManager::RequestBanner() { replaceBanner(bannerView, engine::BannerSize::AdaptiveFullWidth); }

void AdMobManager::DestroyBanner() {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
}

void AdMobManager::RequestBanner2() { replaceBanner(bannerView2, engine::BannerSize::MediumRectangle); }

void AdMobManager::DestroyBanner2() {
    if (bannerView2) bannerView2->destroy();
    bannerView2.reset();
}

void AdMobManager::RequestInterstitial() {
    engine::AdNetwork* ads = world().ads();
    if (!ads) return;
    interstitialAd = ads->createInterstitial(android_InterstitialID);
    engine::Ref<AdMobManager> me = self<AdMobManager>();
    // Captures a Ref instead of this, so a close reported after the manager is gone is ignored.
    interstitialAd->onClosed = [me] {
        if (AdMobManager* m = me.get()) m->InterstitialAd_OnAdClosed();
    };
    interstitialAd->load(testDeviceRequest());
}

void AdMobManager::InterstitialAd_OnAdClosed() { DestroyInterstitial(); }

void AdMobManager::ViewInterstitial() { show = true; }

void AdMobManager::DestroyInterstitial() {
    // Without this, a pending show request would carry over to the ad requested below and display
    // it as soon as it loads.
    show = false;
    if (interstitialAd) interstitialAd->destroy();
    RequestInterstitial();
}

void AdMobManager::describe(engine::TypeBuilder<AdMobManager>& t) {
    t.op("RequestBanner", &AdMobManager::RequestBanner);
    t.op("DestroyBanner", &AdMobManager::DestroyBanner);
    t.op("RequestBanner2", &AdMobManager::RequestBanner2);
    t.op("DestroyBanner2", &AdMobManager::DestroyBanner2);
    t.op("RequestInterstitial", &AdMobManager::RequestInterstitial);
    t.op("ViewInterstitial", &AdMobManager::ViewInterstitial);
    t.op("DestroyInterstitial", &AdMobManager::DestroyInterstitial);
}
