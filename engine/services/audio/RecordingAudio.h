// The audio test double: records every call in order and plays nothing.
#pragma once
#include <string>
#include <vector>

#include "engine/services/audio/Audio.h"

namespace engine {

// One shape for all four calls, so a test can check their order in a single list. Fields a call
// does not have are filled in: a stop has an empty clip and volume 0, a volume change an empty
// clip.
struct AudioEvent {
    enum Kind { OneShot, Play, Stop, Volume } kind;
    int source;
    std::string clip;
    float volume;
};

class RecordingAudio : public Audio {
public:
    void playOneShot(int source, const std::string& clip, float volume) override {
        events.push_back({AudioEvent::OneShot, source, clip, volume});
    }
    // The loop flag is not recorded, so looped and single plays look the same here.
    void play(int source, const std::string& clip, bool, float volume) override {
        events.push_back({AudioEvent::Play, source, clip, volume});
    }
    void stop(int source) override { events.push_back({AudioEvent::Stop, source, "", 0}); }
    void setVolume(int source, float volume) override { events.push_back({AudioEvent::Volume, source, "", volume}); }

    // The clips played one-shot, in order.
    std::vector<std::string> oneShots() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e.kind == AudioEvent::OneShot) out.push_back(e.clip);
        return out;
    }
    void clear() { events.clear(); }

    std::vector<AudioEvent> events;
};

}  // namespace engine
