// A sound recipe: what content/sounds/<id>.json says a clip is made of. Every
// sound of the game is synthesized from one (no recordings), so the recipe
// carries what sound design needs: noise and tone sources, envelopes, filters,
// FM and additive partials per note, and echo and reverb over the whole clip.
//
//   {"notes": [{"wave": "brown", "duration": 0.3, "attack": 0.002, "decay": 0.1,
//               "sustain": 0.2, "filter": {"type": "lowpass", "freq": 900, "freqEnd": 200}}],
//    "reverb": {"room": 0.7, "mix": 0.2}}
//
// Music is written as parts: a note sequence played on a named instrument.
//   {"loop": true, "tempo": 90, "length": 32,
//    "instruments": {"bell": {"wave": "sine", "partials": [[1, 1], [2.76, 0.3]], "decay": 0.8}},
//    "parts": [{"instrument": "bell", "notes": "E5 D5 C5/2 r C4+E4+G4/4"}]}
// A sequence token is one or more pitches joined by "+" (or "r" for a rest),
// then "/beats" (default 1). See content/sounds/README.md for every field.
#pragma once
#include <string>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pink, Brown };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct SynthFilter {
    FilterType type = FilterType::None;
    float freq = 1000, freqEnd = 1000;  // swept exponentially over the note
    float q = 0.707f;
};

struct Partial {
    float ratio = 1, amp = 1;
};

struct SynthNote {
    Wave wave = Wave::Sine;
    float freq = 440, freqEnd = 440;
    bool expGlide = false;  // pitch sweeps in equal ratios rather than in Hz
    float start = 0, duration = 0.1f;
    float volume = 0.5f;
    // Envelope: rise over `attack`, fall towards `sustain` within `decay`,
    // fade out over the last `release` seconds of the note.
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.03f;
    std::vector<Partial> partials;                // empty: the wave alone
    float fmRatio = 0, fmIndex = 0, fmIndexEnd = 0;  // phase modulation by a sine
    float vibratoRate = 0, vibratoDepth = 0;       // depth in semitones
    float tremoloRate = 0, tremoloDepth = 0;       // depth 0..1
    SynthFilter filter;
};

struct Echo {
    float delay = 0, feedback = 0, mix = 0;
};

struct Reverb {
    float room = 0, damp = 0.3f, mix = 0;
};

struct SoundRecipe {
    std::vector<SynthNote> notes;
    bool loop = false;
    float lengthOverride = 0;  // "length": the clip's (or the loop's) length in seconds
    float gain = 1;
    // "rate": synthesize at this sample rate (when below the player's) and
    // resample: soft music needs no more than 22050 and costs half as much.
    int rate = 0;
    Echo echo;
    Reverb reverb;

    float notesEnd() const;
    // How long the echo and the reverb ring on after the last note.
    float tail() const;
    // The clip's length: the loop length for a loop, otherwise the notes and their tail.
    float length() const;
};

// False (with `error` set, naming the note, part or field) when the JSON is
// not a valid recipe.
bool parseSoundRecipe(const std::string& json, SoundRecipe& out, std::string& error);

}  // namespace engine
