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
        error = SDL_GetError();
        // Nothing plays from now on, so the subsystem goes, and with it ALSA's
        // device-watching thread, which would wake the still game ten times
        // a second and hold the exit back. Quitting joins that thread, which
        // notices only every 100 ms: it is done on a thread of its own so
        // that the next picture is not held back, and nothing on the game's
        // thread touches SDL's audio meanwhile (no device, no clips).
        audioQuit_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
        return false;
    }
    failed_ = false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudio::~SdlAudio() {
    if (audioQuit_.joinable()) audioQuit_.join();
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
