/*
 * Keeps one list of voices, each a read position in a clip owned elsewhere. Only mix() moves the
 * positions: it adds the voices into the output and then drops those that have ended.
 */
#include "frontends/common/Mixer.h"

#include <algorithm>

namespace frontend {

void Mixer::playOneShot(int source, const engine::Clip& clip, float volume) {
    if (clip.samples.empty()) return;
    voices_.push_back({source, &clip.samples, 0, volume, false, true});
}

void Mixer::play(int source, const engine::Clip& clip, bool loop, float volume) {
    // Done before the check for an empty clip, so playing an empty clip still ends the source's
    // current one.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [source](const Voice& v) { return v.source == source && !v.oneShot; }),
                  voices_.end());
    if (clip.samples.empty()) return;
    voices_.push_back({source, &clip.samples, 0, volume, loop, false});
}

void Mixer::stop(int source) {
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.source == source; }),
        voices_.end());
}

void Mixer::setVolume(int source, float volume) {
    for (Voice& v : voices_)
        if (v.source == source) v.volume = volume;
}

void Mixer::mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& s = *v.samples;
        for (size_t i = 0; i < frames; ++i) {
            // Checked before each read, so a looping clip of 3 samples fills 5 frames as 0, 1, 2,
            // 0, 1. Going back to 0 is in range because empty clips are turned away when a voice
            // is started.
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            out[i] += s[v.position++] * v.volume;
        }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); }),
                  voices_.end());
    // Clamped after all voices are summed: 0.8 + 0.7 - 0.6 gives 0.9, where clamping along the way
    // would give 0.4.
    for (size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
