// AudioManager: the single live sound component. Effects play one-shot on
// the effects source so that they overlap; the two music sources are only
// ever started when not already playing, so a track never restarts.
#include "game/shell/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "game/state/SoundSwitches.h"

thread_local engine::Ref<AudioManager> AudioManager::instance;

void AudioManager::onCreate() {
    if (!instance) {
        instance = self<AudioManager>();
        SoundSwitches::live = {&se, &bgm};
        world().keepAcrossLoads(object());
    } else {
        world().destroy(object());
    }
    // Only a stored 0 switches a sound off; a first run has no key (-1).
    if (world().prefs().getInt("se", -1) == 0) se = false;
    if (world().prefs().getInt("bgm", -1) == 0) bgm = false;
}

void AudioManager::onDestroy() {
    if (instance.get() != this) return;
    instance.reset();
    SoundSwitches::live = {};
}

void AudioManager::PlaySE(int soundNumber) {
    if (!se) return;
    if (soundNumber < 0 || soundNumber >= int(clip.size())) {
        world().log().error("AudioManager.PlaySE: no clip for sound number " + std::to_string(soundNumber) +
                            " (the clip table holds " + std::to_string(clip.size()) + ")");
        return;
    }
    if (!seSource) {
        contentError(&seSource, "is empty; sound " + std::to_string(soundNumber) + " cannot play");
        return;
    }
    seSource->playOneShot(clip[soundNumber]);
}

namespace {
// An empty source is a content error: logged, and the call does nothing.
bool sourceSet(AudioManager& manager, const engine::Ref<engine::AudioSource>& source) {
    if (!source) manager.contentError(&source, "is empty; the music source cannot be used");
    return bool(source);
}

void startMusic(AudioManager& manager, const engine::Ref<engine::AudioSource>& source) {
    if (manager.bgm && sourceSet(manager, source) && !source->isPlaying()) source->play();
}
}  // namespace

void AudioManager::PlayBGM() { startMusic(*this, bgmSource); }
void AudioManager::PlayBGM2() { startMusic(*this, bgm2Source); }

void AudioManager::StopBGM() {
    if (sourceSet(*this, bgmSource)) bgmSource->stop();
}

void AudioManager::StopBGM2() {
    if (sourceSet(*this, bgm2Source)) bgm2Source->stop();
}

void AudioManager::SetVolume(float vol) {
    if (sourceSet(*this, bgmSource)) bgmSource->setVolume(vol);
    if (sourceSet(*this, bgm2Source)) bgm2Source->setVolume(vol);
}

void AudioManager::play(int soundNumber) {
    if (instance) instance->PlaySE(soundNumber);
}

void AudioManager::describe(engine::TypeBuilder<AudioManager>& t) {
    t.field("bgmSource", &AudioManager::bgmSource);
    t.field("bgm2Source", &AudioManager::bgm2Source);
    t.field("seSource", &AudioManager::seSource);
    t.field("clip", &AudioManager::clip);
    t.op("PlaySE", &AudioManager::PlaySE);
    t.op("PlayBGM", &AudioManager::PlayBGM);
    t.op("PlayBGM2", &AudioManager::PlayBGM2);
    t.op("StopBGM", &AudioManager::StopBGM);
    t.op("StopBGM2", &AudioManager::StopBGM2);
    t.op("SetVolume", &AudioManager::SetVolume);
}
