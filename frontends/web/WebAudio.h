// Sound in the browser: clips are synthesized in C++ from the content's
// sound recipes and handed to the page once as PCM, which plays them
// through WebAudio with one gain node per source.
#pragma once
#include <set>
#include <string>

#include "engine/services/audio/Audio.h"
#include "engine/services/audio/SoundBank.h"

namespace engine {
class Log;
}

namespace web {

class WebAudio : public engine::Audio {
public:
    WebAudio(const engine::ResourceIndex& resources, engine::Log& log);

    void playOneShot(int source, const std::string& clip, float volume) override;
    void play(int source, const std::string& clip, bool loop, float volume) override;
    void stop(int source) override;
    void setVolume(int source, float volume) override;

private:
    // False for a missing or broken recipe, which is logged once.
    bool upload(const std::string& id);

    engine::SoundBank bank_;
    engine::Log& log_;
    std::set<std::string> uploaded_, reported_;
};

}  // namespace web
