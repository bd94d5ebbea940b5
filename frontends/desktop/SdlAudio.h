// Sound on the desktop: the SDL audio device pulls mono float samples from
// the mixer on its own thread; the game's calls lock the device around every
// change. Clips are synthesized from the content's sound recipes on first
// use, on the game's thread.
#pragma once
#include <SDL.h>

#include <memory>
#include <set>
#include <string>

#include "engine/services/audio/Audio.h"
#include "engine/services/audio/SoundBank.h"
#include "frontends/common/Mixer.h"

namespace engine {
class Log;
}

namespace desktop {

class SdlAudio : public engine::Audio {
public:
    // Null (with `error` set) when there is no audio device to play on.
    static std::unique_ptr<SdlAudio> open(const engine::ResourceIndex& resources, engine::Log& log,
                                          std::string& error);
    ~SdlAudio() override;

    void playOneShot(int source, const std::string& clip, float volume) override;
    void play(int source, const std::string& clip, bool loop, float volume) override;
    void stop(int source) override;
    void setVolume(int source, float volume) override;

private:
    SdlAudio(const engine::ResourceIndex& resources, engine::Log& log, int sampleRate)
        : bank_(resources, sampleRate), log_(log) {}
    // Null for a missing or broken recipe, which is logged once.
    const engine::Clip* clip(const std::string& id);
    static void pull(void* self, Uint8* stream, int bytes);

    engine::SoundBank bank_;
    engine::Log& log_;
    std::set<std::string> reported_;
    frontend::Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace desktop
