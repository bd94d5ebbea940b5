// Mixes sound for a backend that pulls samples (the desktop's SDL audio
// callback): at most one started clip per source (music, looping or not) and
// any number of one-shot effects overlapping on top. The clips belong to a
// SoundBank and must outlive the mixer. Not thread-safe: the backend locks
// around every call.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/services/audio/SoundBank.h"

namespace frontend {

class Mixer {
public:
    void playOneShot(int source, const engine::Clip& clip, float volume);
    // Replaces the source's started clip; its one-shots keep sounding.
    void play(int source, const engine::Clip& clip, bool loop, float volume);
    // Silences everything the source plays.
    void stop(int source);
    void setVolume(int source, float volume);
    // Fills `out` with `frames` mono samples, clamped to -1..1.
    void mix(float* out, size_t frames);
    size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        int source;
        const std::vector<float>* samples;
        size_t position;
        float volume;
        bool loop;
        bool oneShot;
    };
    std::vector<Voice> voices_;
};

}  // namespace frontend
