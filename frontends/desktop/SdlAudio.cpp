#include "frontends/desktop/SdlAudio.h"

#include "engine/services/Log.h"

namespace desktop {

namespace {

constexpr int kSampleRate = 44100;

// Holds the audio thread off the mixer while the game changes it.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(const engine::ResourceIndex& resources, engine::Log& log,
                                         std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(resources, log, kSampleRate));
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::pull;
    want.userdata = audio.get();
    // No changes allowed: SDL converts to whatever the device really takes.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio->device_ == 0) {
        // The subsystem stays up until SDL_Quit at exit: quitting it here
        // joins ALSA's device-watching thread, which wakes only every 100 ms,
        // and would hold the first picture back by up to that long.
        error = SDL_GetError();
        return nullptr;
    }
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Without a device the subsystem is left to SDL_Quit, as open() explains.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::pull(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

const engine::Clip* SdlAudio::clip(const std::string& id) {
    std::string error;
    const engine::Clip* c = bank_.clip(id, &error);
    if (!c && reported_.insert(id).second) log_.error("sound " + id + " cannot play: " + error);
    return c;
}

void SdlAudio::playOneShot(int source, const std::string& id, float volume) {
    const engine::Clip* c = clip(id);
    if (!c) return;
    DeviceLock lock(device_);
    mixer_.playOneShot(source, *c, volume);
}

void SdlAudio::play(int source, const std::string& id, bool loop, float volume) {
    const engine::Clip* c = clip(id);
    if (!c) return;
    DeviceLock lock(device_);
    mixer_.play(source, *c, loop, volume);
}

void SdlAudio::stop(int source) {
    DeviceLock lock(device_);
    mixer_.stop(source);
}

void SdlAudio::setVolume(int source, float volume) {
    DeviceLock lock(device_);
    mixer_.setVolume(source, volume);
}

}  // namespace desktop
