#include "engine/services/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/services/audio/AudioEffects.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Noise sources share one generator; each note seeds its own, so a clip
// renders the same every time.
struct Noise {
    uint32_t state;
    float pink[3] = {0, 0, 0};
    float brown = 0;

    float white() {
        state = state * 1664525u + 1013904223u;
        return float((state >> 8) & 0xffff) / 32768.0f - 1.0f;
    }
    // Paul Kellet's economy pink filter: -3 dB per octave.
    float pinkNext() {
        float w = white();
        pink[0] = 0.99765f * pink[0] + w * 0.0990460f;
        pink[1] = 0.96300f * pink[1] + w * 0.2965164f;
        pink[2] = 0.57000f * pink[2] + w * 1.0526913f;
        return (pink[0] + pink[1] + pink[2] + w * 0.1848f) * 0.25f;
    }
    // Leaky integration of white noise: -6 dB per octave, a low rumble.
    float brownNext() {
        brown = (brown + 0.02f * white()) / 1.02f;
        return brown * 3.5f;
    }
};

// The fractional part, for phases above -16 cycles (phase modulation can
// pull them a few cycles below 0). Branch-free, so block loops vectorise.
inline float wrap(float t) {
    float u = t + 16.0f;
    return u - float(int(u));
}

// sin(2 pi t) for t in 0..1: a parabola with one correction, within 0.1%
// of the true sine, and cheap enough to run over whole blocks at once.
inline float sine(float t) {
    float x = 1 - 2 * t;  // sin(2 pi t) = sin(pi x)
    float y = 4 * x * (1 - std::fabs(x));
    return 0.225f * (y * std::fabs(y) - y) + y;
}

// One cycle of a periodic wave, `t` in 0..1.
template <Wave W>
inline float tone(float t) {
    if constexpr (W == Wave::Square) return 1 - 2 * float(int(2 * t));
    else if constexpr (W == Wave::Triangle) return 1 - 4 * std::fabs(t - 0.5f);
    else if constexpr (W == Wave::Saw) return 2 * t - 1;
    else return sine(t);
}

// Adds one partial over a block: the wave read at `phase` advancing by
// `inc` a sample, shifted by the phase modulation.
template <Wave W>
void addPartial(float* out, const float* shift, int length, float phase, float inc, float ratio, float amp) {
    for (int j = 0; j < length; ++j) out[j] += amp * tone<W>(wrap(phase + inc * float(j) + shift[j] * ratio));
}

void addPartial(Wave wave, float* out, const float* shift, int length, float phase, float inc, float ratio,
                float amp) {
    switch (wave) {
        case Wave::Square: return addPartial<Wave::Square>(out, shift, length, phase, inc, ratio, amp);
        case Wave::Triangle: return addPartial<Wave::Triangle>(out, shift, length, phase, inc, ratio, amp);
        case Wave::Saw: return addPartial<Wave::Saw>(out, shift, length, phase, inc, ratio, amp);
        default: return addPartial<Wave::Sine>(out, shift, length, phase, inc, ratio, amp);
    }
}

// A biquad (Robert Bristow-Johnson's cookbook), its coefficients recomputed
// every few samples while the cut-off sweeps.
class Biquad {
public:
    void set(FilterType type, float freq, float q, int sampleRate) {
        double w = kTwoPi * std::min(double(freq), 0.45 * sampleRate) / sampleRate;
        double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        double b0, b1, b2;
        switch (type) {
            case FilterType::HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
            case FilterType::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
            default: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
        }
        double a0 = 1 + alpha;
        b0_ = float(b0 / a0), b1_ = float(b1 / a0), b2_ = float(b2 / a0);
        a1_ = float(-2 * cw / a0), a2_ = float((1 - alpha) / a0);
    }
    float process(float x) {
        float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// What changes slowly over a note (pitch, vibrato, tremolo, FM depth, the
// filter's cut-off) is worked out once per block of this many samples; the
// samples of a block are then made one stage at a time, which the compiler
// can vectorise.
constexpr size_t kBlock = 64;

// A note's envelope: rise over the attack, fall towards the sustain level
// (1% of the way left after `decay` seconds), fade out over the release.
class Envelope {
public:
    Envelope(const SynthNote& n, size_t count, float rate)
        : n_(n), count_(count), attackEnd_(size_t(n.attack * rate)),
          releaseStart_(count - std::min(count, size_t(n.release * rate))),
          step_(n.decay > 0 ? std::exp(-4.6f / (n.decay * rate)) : 0) {
        float level = 1;
        for (size_t j = 0; j < kBlock; ++j) powers_[j] = level, level *= step_;
    }

    // The envelope of samples from..from+length, length <= kBlock.
    void fill(size_t from, size_t length, float* env) const {
        const float attack = float(attackEnd_), release = float(count_ - releaseStart_);
        for (int j = 0; j < int(length); ++j) {
            // Sample positions as floats: exact below 2^24 samples (six minutes).
            float i = float(from) + float(j);
            float e = i < attack ? i / attack : 1.0f;
            float left = float(count_) - i;
            env[j] = left < release ? e * left / release : e;
        }
        if (n_.decay <= 0) {
            if (n_.sustain != 1)
                for (size_t j = 0; j < length; ++j) env[j] *= n_.sustain;
            return;
        }
        // Samples since the attack ended: negative while it lasts.
        const long offset = long(from) - long(attackEnd_);
        const float base = offset > 0 ? std::pow(step_, float(offset)) : 1;
        for (size_t j = 0; j < length; ++j) {
            long since = offset + long(j);
            float d = since < 0 ? 1 : offset > 0 ? base * powers_[j] : powers_[since];
            env[j] *= n_.sustain + (1 - n_.sustain) * d;
        }
    }

private:
    const SynthNote& n_;
    size_t count_, attackEnd_, releaseStart_;
    float step_;
    float powers_[kBlock];  // step^j
};

void renderNote(const SynthNote& n, uint32_t seed, int sampleRate, std::vector<float>& out) {
    const size_t first = size_t(double(n.start) * sampleRate);
    if (first >= out.size()) return;
    const size_t count = std::min(size_t(double(n.duration) * sampleRate), out.size() - first);
    if (count == 0) return;
    const float rate = float(sampleRate);
    const bool filtered = n.filter.type != FilterType::None;
    const bool fm = n.fmIndex > 0 || n.fmIndexEnd > 0;
    const bool noisy = n.wave == Wave::Noise || n.wave == Wave::Pink || n.wave == Wave::Brown;
    static const Partial kSingle{1, 1};
    const Partial* partials = n.partials.empty() ? &kSingle : n.partials.data();
    const size_t partialCount = n.partials.empty() ? 1 : n.partials.size();
    std::vector<float> phases(partialCount, 0.0f);

    Noise noise{seed * 2654435761u + 22222u};
    Biquad filter;
    Envelope envelope(n, count, rate);
    float modPhase = 0;
    float* dest = out.data() + first;
    float env[kBlock], shift[kBlock], wave[kBlock];

    for (size_t block = 0; block < count; block += kBlock) {
        const size_t length = std::min(kBlock, count - block);
        const float t = float(block) / rate;
        const float k = float(block) / float(count);
        float gain = n.volume;
        if (n.tremoloDepth > 0) gain *= 1 - n.tremoloDepth * 0.5f * (1 + sine(wrap(n.tremoloRate * t)));
        envelope.fill(block, length, env);

        if (noisy) {
            for (size_t j = 0; j < length; ++j)
                wave[j] = n.wave == Wave::Pink ? noise.pinkNext() : n.wave == Wave::Brown ? noise.brownNext() : noise.white();
        } else {
            float freq = n.expGlide ? n.freq * std::pow(n.freqEnd / n.freq, k) : n.freq + (n.freqEnd - n.freq) * k;
            if (n.vibratoDepth > 0) freq *= std::pow(2.0f, n.vibratoDepth / 12 * sine(wrap(n.vibratoRate * t)));
            const float step = freq / rate;
            // Phase modulation: the modulator shifts where in its cycle each partial reads.
            if (fm) {
                const float depth = (n.fmIndex + (n.fmIndexEnd - n.fmIndex) * k) / float(kTwoPi);
                const float modStep = step * n.fmRatio;
                for (int j = 0; j < int(length); ++j) shift[j] = depth * sine(wrap(modPhase + modStep * float(j)));
                modPhase = wrap(modPhase + modStep * float(length));
            } else {
                std::fill(shift, shift + length, 0.0f);
            }
            std::fill(wave, wave + length, 0.0f);
            for (size_t p = 0; p < partialCount; ++p) {
                const float ratio = partials[p].ratio, amp = partials[p].amp, inc = step * ratio;
                addPartial(n.wave, wave, shift, int(length), phases[p], inc, ratio, amp);
                phases[p] = wrap(phases[p] + inc * float(length));
            }
        }
        if (filtered) {
            filter.set(n.filter.type, n.filter.freq * std::pow(n.filter.freqEnd / n.filter.freq, k), n.filter.q,
                       sampleRate);
            for (size_t j = 0; j < length; ++j) wave[j] = filter.process(wave[j]);
        }
        for (size_t j = 0; j < length; ++j) dest[block + j] += gain * env[j] * wave[j];
    }
}

}  // namespace

namespace {

std::vector<float> renderAt(const SoundRecipe& recipe, int sampleRate) {
    const double length = recipe.length();
    // A loop renders past its end by the notes that hang over and the
    // effects' tail, then folds that onto its start: the ringing of the
    // last bar sounds under the first, as it does when the loop repeats.
    const size_t loopSize = size_t(std::lround(length * sampleRate));
    const double rendered = recipe.loop ? std::max(length, double(recipe.notesEnd())) + recipe.tail() : length;
    std::vector<float> out(size_t(std::ceil(rendered * sampleRate)) + 1, 0.0f);
    uint32_t seed = 1;
    for (auto& n : recipe.notes) renderNote(n, seed++, sampleRate, out);
    applyEcho(out, recipe.echo, sampleRate);
    applyReverb(out, recipe.reverb, sampleRate);
    if (recipe.gain != 1)
        for (float& s : out) s *= recipe.gain;
    if (recipe.loop && loopSize > 0) {
        for (size_t i = loopSize; i < out.size(); ++i) out[i % loopSize] += out[i];
        out.resize(loopSize);
    }
    return out;
}

// Linear interpolation to `count` samples; a loop wraps to its start.
std::vector<float> resample(const std::vector<float>& in, size_t count, bool loop) {
    std::vector<float> out(count, 0.0f);
    if (in.empty()) return out;
    const double step = double(in.size() - (loop ? 0 : 1)) / double(std::max<size_t>(1, count - (loop ? 0 : 1)));
    for (size_t i = 0; i < count; ++i) {
        double x = double(i) * step;
        size_t a = std::min(size_t(x), in.size() - 1);
        size_t b = a + 1 < in.size() ? a + 1 : loop ? 0 : a;
        float f = float(x - double(a));
        out[i] = in[a] + (in[b] - in[a]) * f;
    }
    return out;
}

}  // namespace

std::vector<float> renderSound(const SoundRecipe& recipe, int sampleRate) {
    if (recipe.rate <= 0 || recipe.rate >= sampleRate) return renderAt(recipe, sampleRate);
    const double length = recipe.length();
    const size_t count = recipe.loop ? size_t(std::lround(length * sampleRate))
                                     : size_t(std::ceil(length * sampleRate)) + 1;
    return resample(renderAt(recipe, recipe.rate), count, recipe.loop);
}

std::string encodeWav(const std::vector<float>& samples, int sampleRate) {
    std::string wav;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](uint16_t v) {
        wav.push_back(char(v & 0xff));
        wav.push_back(char(v >> 8));
    };
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    wav += "RIFF";
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(uint32_t(sampleRate));
    put32(uint32_t(sampleRate * 2));
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    for (float s : samples) put16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return wav;
}

}  // namespace engine
