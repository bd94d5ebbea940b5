// Sound on the desktop: the SDL audio device pulls mono float samples from
// the mixer on its own thread; the game's calls lock the device around every
// change. Clips are synthesized from the content's sound recipes on first
// use, on the game's thread. The device opens once the window shows its first
// frame (opening it can take longer than drawing that frame); what the game
// played before then sounds from the start when it opens.
#pragma once
#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/services/audio/Audio.h"
#include "engine/services/audio/SoundBank.h"
#include "frontends/common/Mixer.h"

namespace engine {
class Log;
}

namespace desktop {

class SdlAudio : public engine::Audio {
public:
    SdlAudio(const engine::ResourceIndex& resources, engine::Log& log);
    ~SdlAudio() override;
    // Opens the audio device; false with `error` when there is none to play
    // on, and the game plays silently from then on.
    bool start(std::string& error);

    void playOneShot(int source, const std::string& clip, float volume) override;
    void play(int source, const std::string& clip, bool loop, float volume) override;
    void stop(int source) override;
    void setVolume(int source, float volume) override;

private:
    // Null for a missing or broken recipe, which is logged once, and while
    // there is no device to play on.
    const engine::Clip* clip(const std::string& id);
    static void pull(void* self, Uint8* stream, int bytes);

    engine::SoundBank bank_;
    engine::Log& log_;
    std::set<std::string> reported_;
    frontend::Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool failed_ = false;  // start() found no device
    std::thread audioQuit_;  // quits the audio subsystem once start() found no device
};

}  // namespace desktop
