// The effects a recipe puts over its whole clip: a feedback echo and a small
// reverb (four damped combs into two all-passes, after Schroeder and Moorer).
// Both work in place on a buffer long enough for their tails.
#pragma once
#include <vector>

#include "engine/services/audio/SoundRecipe.h"

namespace engine {

void applyEcho(std::vector<float>& samples, const Echo& echo, int sampleRate);
void applyReverb(std::vector<float>& samples, const Reverb& reverb, int sampleRate);

}  // namespace engine
