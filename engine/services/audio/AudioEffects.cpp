#include "engine/services/audio/AudioEffects.h"

#include <algorithm>
#include <cmath>

namespace engine {

void applyEcho(std::vector<float>& samples, const Echo& echo, int sampleRate) {
    size_t delay = size_t(std::lround(echo.delay * float(sampleRate)));
    if (echo.mix <= 0 || delay == 0 || delay >= samples.size()) return;
    // wet[n] = dry[n - d] + feedback * wet[n - d], added at `mix`.
    std::vector<float> wet(samples.size(), 0.0f);
    for (size_t n = delay; n < samples.size(); ++n) wet[n] = samples[n - delay] + echo.feedback * wet[n - delay];
    for (size_t n = 0; n < samples.size(); ++n) samples[n] += echo.mix * wet[n];
}

namespace {

// Comb and all-pass lengths in samples at 44.1 kHz, scaled to the rate;
// mutually prime so their echoes do not line up.
const int kCombs[] = {1116, 1188, 1277, 1356};
const int kAllPasses[] = {556, 441};

}  // namespace

// A delay line of fixed length read and written at one moving position.
class DelayLine {
public:
    explicit DelayLine(size_t length) : line_(std::max<size_t>(1, length), 0.0f) {}
    float read() const { return line_[at_]; }
    void writeAndAdvance(float value) {
        line_[at_] = value;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
};

void applyReverb(std::vector<float>& samples, const Reverb& reverb, int sampleRate) {
    if (reverb.mix <= 0 || reverb.room <= 0 || samples.empty()) return;
    const double scale = double(sampleRate) / 44100.0;
    std::vector<DelayLine> combs, allPasses;
    for (int length : kCombs) combs.emplace_back(size_t(length * scale));
    for (int length : kAllPasses) allPasses.emplace_back(size_t(length * scale));
    float low[4] = {0, 0, 0, 0};  // the damping low-pass inside each comb's loop
    const float damp = reverb.damp, keep = 1 - reverb.damp, room = reverb.room;
    // One pass over the clip with the combs side by side: they do not depend
    // on each other, so their arithmetic overlaps.
    for (float& sample : samples) {
        const float in = sample * 0.015f;
        float wet = 0;
        for (size_t c = 0; c < 4; ++c) {
            float out = combs[c].read();
            low[c] = out * keep + low[c] * damp;
            combs[c].writeAndAdvance(in + low[c] * room);
            wet += out;
        }
        for (auto& line : allPasses) {
            float delayed = line.read();
            line.writeAndAdvance(wet + delayed * 0.5f);
            wet = delayed - wet;
        }
        sample += reverb.mix * wet;
    }
}

}  // namespace engine
