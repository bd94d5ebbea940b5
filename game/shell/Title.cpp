// Title: the ways into the main game scene.
#include "game/shell/Title.h"

#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {
// Whatever the saved settings said, a game always starts with sound on.
void switchSoundOn() {
    if (!AudioManager::instance) return;
    AudioManager::instance->se = true;
    AudioManager::instance->bgm = true;
}
}  // namespace

// Only a full save writes "presentScene". A settings-only save, such as a sound toggle before any
// game has started, leaves it out and so does not count as a saved game.
bool Title::savedGameExists() const { return !world().prefs().getString("presentScene", "").empty(); }

void Title::onCreate() {
    if (!savedGameExists()) hide(ContinueBtn);
    hide(ActionMessage);
    if (world().prefs().unreadable()) show(ReadError);
}

void Title::OnStartBtn() {
    // Nothing is started or erased yet: the player's answer arrives in ChoiceBtn_yes or
    // ChoiceBtn_no.
    if (savedGameExists()) {
        show(ActionMessage);
        return;
    }
    startSequence();
}

void Title::ChoiceBtn_yes() { startSequence(); }

void Title::ChoiceBtn_no() {
    hide(ActionMessage);
    AudioManager::play(0);
}

// Global.load stays false, so the main game scene starts a new game.
void Title::startSequence() {
    if (AdMobManager::instance) AdMobManager::instance->RequestBanner();
    // Comes before the click, which is heard only while effects are on.
    switchSoundOn();
    AudioManager::play(0);
    if (!fadeout) {
        contentError(&fadeout, "is empty, so the main game scene cannot be started");
        return;
    }
    // This only starts the fade; the overlay requests the scene itself once its alpha reaches 1.
    fadeout->OnStart();
}

void Title::OnLoadBtn() {
    if (AdMobManager::instance) {
        AdMobManager::instance->ViewInterstitial();
        AdMobManager::instance->RequestBanner();
    }
    switchSoundOn();
    // Global's object is kept across scene loads, so the flag outlives the title scene; OnLoad
    // clears it.
    if (Global::instance) Global::instance->load = true;
    AudioManager::play(0);
    // Finds the overlay by its object name and not through `fadeout`, so Continue does not depend
    // on that field.
    FadeOutScreen::startNamed(world());
}

void Title::OnRetryRead() {
    AudioManager::play(0);
    // After another failed read the message stays up, so the player can try again.
    if (!world().prefs().retryRead()) return;
    hide(ReadError);
    // A store that can now be read may still hold no game, and then Continue stays hidden.
    if (savedGameExists()) show(ContinueBtn);
}

void Title::describe(engine::TypeBuilder<Title>& t) {
    t.field("fadeout", &Title::fadeout);
    t.field("ContinueBtn", &Title::ContinueBtn);
    t.field("ActionMessage", &Title::ActionMessage);
    t.field("ReadError", &Title::ReadError);
    t.op("OnStartBtn", &Title::OnStartBtn);
    t.op("ChoiceBtn_yes", &Title::ChoiceBtn_yes);
    t.op("ChoiceBtn_no", &Title::ChoiceBtn_no);
    t.op("OnLoadBtn", &Title::OnLoadBtn);
    t.op("OnRetryRead", &Title::OnRetryRead);
}
