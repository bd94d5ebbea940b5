/*
 * Passes playback requests to the shared audio service, which is given this source's id with each
 * call; onCreate() assigns that id, so it must run before any of them.
 */
#include "engine/ui/AudioSource.h"

#include "engine/core/SceneHost.h"
#include "engine/services/Services.h"
#include "engine/services/audio/Audio.h"

namespace engine {

namespace {
int nextSourceId = 0;
}

void AudioSource::onCreate() { id_ = ++nextSourceId; }

void AudioSource::onStart() {
    if (playOnStart_) play();
}

void AudioSource::play() {
    host().services().audio->play(id_, clip_, loop_, volume_);
    playing_ = true;
}

void AudioSource::stop() {
    host().services().audio->stop(id_);
    playing_ = false;
}

// Leaves `playing_` as it is: a one-shot does not count as playing.
void AudioSource::playOneShot(const std::string& clip) { host().services().audio->playOneShot(id_, clip, volume_); }

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    host().services().audio->setVolume(id_, volume);
}

}  // namespace engine
