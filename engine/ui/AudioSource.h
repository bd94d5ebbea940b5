// An audio source in the scene: a clip, looping, volume. Music sources play
// and stop; an effects source plays clips one-shot, overlapping.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    void playOneShot(const std::string& clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    int id() const { return id_; }

    std::string clip_;
    bool loop_ = true;
    float volume_ = 1;
    bool playOnStart_ = false;

    template <class B>
    static void describe(B& t) {
        t.field("clip", &AudioSource::clip_);
        t.field("loop", &AudioSource::loop_);
        t.field("volume", &AudioSource::volume_);
        t.field("playOnStart", &AudioSource::playOnStart_);
    }

private:
    int id_ = 0;
    bool playing_ = false;
};

}  // namespace engine
