// The audio backend interface. Sources are numbered by the engine; clips are
// named by id ("se03", "bgm1"). Backends: RecordingAudio (tests, headless
// runs), SDL2 (desktop), WebAudio (browser).
#pragma once
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    // Plays a clip once on a source, overlapping whatever that source plays.
    virtual void playOneShot(int source, const std::string& clip, float volume) = 0;
    // Starts a source's clip from the beginning.
    virtual void play(int source, const std::string& clip, bool loop, float volume) = 0;
    virtual void stop(int source) = 0;
    virtual void setVolume(int source, float volume) = 0;
};

}  // namespace engine
