// End: the ending screen's buttons.
#include "game/shell/End.h"

#include "engine/runtime/World.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/FadeOutScreen.h"
#include "game/shell/WebPage.h"

void End::onCreate() { allowConfiguredPages(world()); }

void End::onStart() { AudioManager::play(20); }

// Does the work of DestroyBanner and ViewInterstitial on the manager's
// fields directly.
void End::OnHome() {
    // Without a manager only the advertisement part is skipped; the sound and the fade still run.
    if (AdMobManager* ads = AdMobManager::instance.get()) {
        if (ads->bannerView) ads->bannerView->destroy();
        ads->bannerView.reset();
        // Only a request: the manager's onGui shows the interstitial once it has loaded, and as
        // the manager survives scene loads, that can still happen after this screen is gone.
        ads->show = true;
    }
    AudioManager::play(0);
    FadeOutScreen::startNamed(world());
}

void End::OnReview() {
    AudioManager::play(0);
    openConfiguredPage(world(), kReviewPage);
}

void End::OnOtherGames() {
    AudioManager::play(0);
    openConfiguredPage(world(), kOtherAppsPage);
}

void End::describe(engine::TypeBuilder<End>& t) {
    t.op("OnHome", &End::OnHome);
    t.op("OnReview", &End::OnReview);
    t.op("OnOtherGames", &End::OnOtherGames);
}
