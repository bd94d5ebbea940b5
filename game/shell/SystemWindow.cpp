// SystemWindow: the settings window's controls.
#include "game/shell/SystemWindow.h"

#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/WebPage.h"
#include "game/state/Global.h"

namespace {
// Without a live Global this reads false, so the window shows English.
bool japanese() { return Global::instance && Global::instance->jpn; }
// Without an audio manager the effects count as off.
bool effectsOn() { return AudioManager::instance && AudioManager::instance->se; }
}  // namespace

// Done at creation, ahead of any tap on the policy button: OnPolicy can open only an address that
// is already on the allow list.
void SystemWindow::onCreate() { allowConfiguredPages(world()); }

void SystemWindow::onStart() {
    showPicture(language_bg, japanese() ? jpn_bg : eng_bg);
    showPicture(se_bg, effectsOn() ? se_on : se_off);
    // Checked after the two pictures, so an empty slider costs only the volume display.
    if (!slider) {
        contentError(&slider, "is empty, so the music volume cannot be shown");
        return;
    }
    // The second setting wins; each one reaches the music through the
    // slider's own binding, as a player's move would.
    if (AudioManager* audio = AudioManager::instance.get()) {
        if (audio->bgmSource) slider->setValue(audio->bgmSource->volume());
        if (audio->bgm2Source) slider->setValue(audio->bgm2Source->volume());
    }
}

// `target` has to stay a reference: contentError receives its address, which is then that of the
// member field, as with &slider in onStart, and not that of a local copy.
void SystemWindow::showPicture(const engine::Ref<engine::Picture>& target, const engine::Sprite& sprite) {
    if (!target) {
        contentError(&target, "is empty and cannot show a picture");
        return;
    }
    target->setSprite(sprite);
}

// The opening and closing of all three panels pass through here, which keeps each switch paired
// with its click.
void SystemWindow::showAndClick(const engine::Ref<engine::SceneObject>& panel, bool visible) {
    setActive(panel, visible);
    AudioManager::play(0);
}

void SystemWindow::OnOpen() {
    showAndClick(system, true);
    // The old banner goes before the new one is requested, and OnClose does the same in reverse.
    // Without an advertisement manager the window still opens and closes.
    if (AdMobManager* ads = AdMobManager::instance.get()) {
        ads->DestroyBanner();
        ads->RequestBanner2();
    }
}

void SystemWindow::OnClose() {
    showAndClick(system, false);
    if (AdMobManager* ads = AdMobManager::instance.get()) {
        ads->DestroyBanner2();
        ads->RequestBanner();
    }
    // Same keys and 1-or-0 form as in the saved game. Global::onCreate takes its first language
    // from "jpn" when that key exists.
    engine::Preferences& prefs = world().prefs();
    prefs.setInt("jpn", japanese() ? 1 : 0);
    prefs.setInt("se", effectsOn() ? 1 : 0);
    prefs.setInt("bgm", AudioManager::instance && AudioManager::instance->bgm ? 1 : 0);
}

void SystemWindow::HowPlayon() { showAndClick(howplay, true); }
void SystemWindow::HowPlayoff() { showAndClick(howplay, false); }
void SystemWindow::CreditsOn() { showAndClick(credits, true); }
void SystemWindow::CreditsOff() { showAndClick(credits, false); }

// The picture changes even without a Global. With one, setJapanese updates the flag and, for the
// live record, the engine's language; nothing is stored until OnClose or a save writes "jpn".
void SystemWindow::OnJpn() {
    AudioManager::play(0);
    showPicture(language_bg, jpn_bg);
    if (Global::instance) Global::instance->setJapanese(true);
}

void SystemWindow::OnEng() {
    AudioManager::play(0);
    showPicture(language_bg, eng_bg);
    if (Global::instance) Global::instance->setJapanese(false);
}

// The click comes last, so it is heard only when effects were just switched on.
void SystemWindow::OnSE() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    audio->se = !audio->se;
    // Saved after the flip, because OnSave stores the switch as it stands at that moment. While
    // `positions` is empty, as on the title screen, OnSave writes only the settings keys, so this
    // toggle leaves the stored progress alone.
    if (Global::instance) Global::instance->OnSave();
    showPicture(se_bg, audio->se ? se_on : se_off);
    AudioManager::play(0);
}

// Both music tracks always share the slider's volume; it is not stored.
void SystemWindow::OnVolumeBGM(float value) {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    // Each source is checked by itself, so one track still follows the slider when the other is
    // missing.
    if (audio->bgmSource) audio->bgmSource->setVolume(value);
    if (audio->bgm2Source) audio->bgm2Source->setVolume(value);
}

void SystemWindow::OnPolicy() {
    AudioManager::play(0);
    // The result can be ignored, since openConfiguredPage logs a failure itself.
    openConfiguredPage(world(), kPrivacyPolicyPage);
}

void SystemWindow::describe(engine::TypeBuilder<SystemWindow>& t) {
    // After onStart only OnJpn and OnEng change the language picture, so a start ahead of the load
    // would leave it on the earlier language.
    t.executionOrder(50);
    t.field("system", &SystemWindow::system);
    t.field("howplay", &SystemWindow::howplay);
    t.field("credits", &SystemWindow::credits);
    t.field("language_bg", &SystemWindow::language_bg);
    t.field("jpn_bg", &SystemWindow::jpn_bg);
    t.field("eng_bg", &SystemWindow::eng_bg);
    t.field("se_bg", &SystemWindow::se_bg);
    t.field("se_on", &SystemWindow::se_on);
    t.field("se_off", &SystemWindow::se_off);
    t.field("slider", &SystemWindow::slider);
    t.op("OnOpen", &SystemWindow::OnOpen);
    t.op("OnClose", &SystemWindow::OnClose);
    t.op("HowPlayon", &SystemWindow::HowPlayon);
    t.op("HowPlayoff", &SystemWindow::HowPlayoff);
    t.op("CreditsOn", &SystemWindow::CreditsOn);
    t.op("CreditsOff", &SystemWindow::CreditsOff);
    t.op("OnJpn", &SystemWindow::OnJpn);
    t.op("OnEng", &SystemWindow::OnEng);
    t.op("OnSE", &SystemWindow::OnSE);
    t.op("OnVolumeBGM", &SystemWindow::OnVolumeBGM);
    t.op("OnPolicy", &SystemWindow::OnPolicy);
}
