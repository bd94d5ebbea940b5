// Renders a sound recipe to mono PCM. Every sound of the game is a recipe
// (content/sounds/<id>.json), not a recording: a list of notes, each a
// waveform sweeping from one frequency to another under a simple envelope.
//   {"notes": [{"wave": "square", "freq": 660, "freqEnd": 990, "start": 0,
//               "duration": 0.12, "volume": 0.4, "attack": 0.005,
//               "release": 0.05}], "loop": false}
// Waves: sine, square, triangle, saw, noise.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct SynthNote {
    std::string wave = "sine";
    float freq = 440, freqEnd = 440;
    float start = 0, duration = 0.1f;
    float volume = 0.5f;
    float attack = 0.005f, release = 0.03f;
};

struct SoundRecipe {
    std::vector<SynthNote> notes;
    bool loop = false;
    float length() const;
};

// False (with `error` set) when the JSON is not a valid recipe.
bool parseSoundRecipe(const std::string& json, SoundRecipe& out, std::string& error);
std::vector<float> renderSound(const SoundRecipe& recipe, int sampleRate);
// 16-bit mono WAV file bytes of rendered samples.
std::string encodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace engine
