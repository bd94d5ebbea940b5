#include "engine/services/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

float SoundRecipe::length() const {
    float end = 0;
    for (auto& n : notes) end = std::max(end, n.start + n.duration);
    return end;
}

bool parseSoundRecipe(const std::string& text, SoundRecipe& out, std::string& error) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("notes") || !j["notes"].is_array()) {
        error = "a sound needs a list of \"notes\"";
        return false;
    }
    out = SoundRecipe{};
    if (j.contains("loop") && j["loop"].is_boolean()) out.loop = j["loop"].get<bool>();
    for (auto& n : j["notes"]) {
        if (!n.is_object()) {
            error = "each note must be an object";
            return false;
        }
        SynthNote note;
        auto number = [&](const char* key, float& into) {
            if (n.contains(key) && n[key].is_number()) into = n[key].get<float>();
        };
        if (n.contains("wave") && n["wave"].is_string()) note.wave = n["wave"].get<std::string>();
        number("freq", note.freq);
        note.freqEnd = note.freq;
        number("freqEnd", note.freqEnd);
        number("start", note.start);
        number("duration", note.duration);
        number("volume", note.volume);
        number("attack", note.attack);
        number("release", note.release);
        static const char* waves[] = {"sine", "square", "triangle", "saw", "noise"};
        if (std::find(std::begin(waves), std::end(waves), note.wave) == std::end(waves)) {
            error = "unknown wave \"" + note.wave + "\"";
            return false;
        }
        if (note.duration <= 0 || note.start < 0) {
            error = "a note needs a positive duration and a start of 0 or more";
            return false;
        }
        out.notes.push_back(note);
    }
    return true;
}

namespace {

float oscillator(const std::string& wave, double phase, uint32_t& noise) {
    double t = phase - std::floor(phase);
    if (wave == "square") return t < 0.5 ? 1.0f : -1.0f;
    if (wave == "triangle") return float(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
    if (wave == "saw") return float(2 * t - 1);
    if (wave == "noise") {
        noise = noise * 1664525u + 1013904223u;
        return float((noise >> 8) & 0xffff) / 32768.0f - 1.0f;
    }
    return float(std::sin(2 * M_PI * t));
}

}  // namespace

std::vector<float> renderSound(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> out(size_t(std::ceil(recipe.length() * sampleRate)) + 1, 0.0f);
    for (auto& n : recipe.notes) {
        size_t first = size_t(n.start * sampleRate);
        size_t count = size_t(n.duration * sampleRate);
        double phase = 0;
        uint32_t noise = 22222u;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            float t = float(i) / sampleRate;
            float k = float(i) / float(std::max<size_t>(1, count));
            float freq = n.freq + (n.freqEnd - n.freq) * k;
            float env = 1;
            if (n.attack > 0 && t < n.attack) env = t / n.attack;
            float left = n.duration - t;
            if (n.release > 0 && left < n.release) env = std::min(env, left / n.release);
            out[first + i] += n.volume * env * oscillator(n.wave, phase, noise);
            phase += freq / sampleRate;
        }
    }
    for (auto& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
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
    for (float s : samples) put16(uint16_t(int16_t(std::lround(s * 32767))));
    return wav;
}

}  // namespace engine
