#include "frontends/desktop/SdlAudio.h"

#include "engine/core/Log.h"

namespace desktop {

namespace {

constexpr int kSampleRate = 44100;

// Holds the audio thread off the mixer while the game changes it (before the
// device opens there is no such thread).
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio(const engine::ResourceIndex& resources, engine::Log& log)
    : bank_(resources, kSampleRate), log_(log) {}

bool SdlAudio::start(std::string& error) {
    failed_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::pull;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        // The subsystem stays up until SDL_Quit at exit: quitting it here
        // joins ALSA's device-watching thread, which wakes only every 100 ms,
        // and would hold the next picture back by up to that long.
        error = SDL_GetError();
        return false;
    }
    failed_ = false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudio::~SdlAudio() {
    // Without a device the subsystem is left to SDL_Quit, as start() explains.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::pull(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

const engine::Clip* SdlAudio::clip(const std::string& id) {
    if (failed_) return nullptr;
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
