// Renders a sound recipe (SoundRecipe.h) to mono PCM, deterministically: the
// same recipe and rate always give the same samples, so tests can check them.
// Samples are not clamped here (the mixers clamp what they play), so a test
// can tell a recipe that clips.
#pragma once
#include <string>
#include <vector>

#include "engine/services/audio/SoundRecipe.h"

namespace engine {

// ceil(length * rate) + 1 samples for a one-shot; exactly round(length *
// rate) for a loop, whose ringing end is folded onto its start so that it
// loops without a click.
std::vector<float> renderSound(const SoundRecipe& recipe, int sampleRate);
// 16-bit mono WAV file bytes of rendered samples (clamped to -1..1).
std::string encodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace engine
