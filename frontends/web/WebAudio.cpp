/*
 * Both play calls first pass through upload, which has the bank make the clip and gives its
 * samples to the page under the clip's id. Later calls send just that id, with the source and
 * volume. Stop and volume changes go straight to the page.
 */
#include "frontends/web/WebAudio.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace {

// The bank and the page get the same rate, or clips would play at the wrong speed and pitch.
constexpr int kSampleRate = 44100;

// The heap view is indexed in floats, so byte address 4096 becomes index 1024. subarray gives a
// view of the module's memory, not a copy.
EM_JS(void, jsAudioUpload, (const char* id, const float* samples, int count, int rate), {
    Module.escapeAudio.upload(UTF8ToString(id), HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(void, jsAudioOneShot, (int source, const char* id, float volume), {
    Module.escapeAudio.oneShot(source, UTF8ToString(id), volume);
});
EM_JS(void, jsAudioPlay, (int source, const char* id, int loop, float volume), {
    Module.escapeAudio.play(source, UTF8ToString(id), loop != 0, volume);
});
EM_JS(void, jsAudioStop, (int source), { Module.escapeAudio.stop(source); });
EM_JS(void, jsAudioVolume, (int source, float volume), { Module.escapeAudio.volume(source, volume); });

}  // namespace

namespace web {

WebAudio::WebAudio(const engine::ResourceIndex& resources, engine::Log& log)
    : bank_(resources, kSampleRate), log_(log) {}

bool WebAudio::upload(const std::string& id) {
    if (uploaded_.count(id)) return true;
    std::string error;
    const engine::Clip* clip = bank_.clip(id, &error);
    if (!clip) {
        // A failed id stays out of uploaded_, so later calls ask the bank again, but without
        // another log line.
        if (reported_.insert(id).second) log_.error("sound " + id + " cannot play: " + error);
        return false;
    }
    jsAudioUpload(id.c_str(), clip->samples.data(), static_cast<int>(clip->samples.size()), kSampleRate);
    uploaded_.insert(id);
    return true;
}

void WebAudio::playOneShot(int source, const std::string& clip, float volume) {
    if (upload(clip)) jsAudioOneShot(source, clip.c_str(), volume);
}

void WebAudio::play(int source, const std::string& clip, bool loop, float volume) {
    if (upload(clip)) jsAudioPlay(source, clip.c_str(), loop ? 1 : 0, volume);
}

void WebAudio::stop(int source) { jsAudioStop(source); }

void WebAudio::setVolume(int source, float volume) { jsAudioVolume(source, volume); }

}  // namespace web
