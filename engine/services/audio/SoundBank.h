// Rendered clips by id ("se04", "bgm1"), synthesized once from the recipes
// at resource "sounds/<id>", for the backends that really play sound.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/services/audio/Synth.h"

namespace engine {

class ResourceIndex;

struct Clip {
    std::vector<float> samples;
    bool loop = false;
};

class SoundBank {
public:
    SoundBank(const ResourceIndex& resources, int sampleRate) : resources_(resources), sampleRate_(sampleRate) {}
    // Null when there is no such sound or its recipe is broken (`error` says why).
    const Clip* clip(const std::string& id, std::string* error = nullptr);
    int sampleRate() const { return sampleRate_; }

private:
    const ResourceIndex& resources_;
    int sampleRate_;
    std::map<std::string, Clip> clips_;
};

}  // namespace engine
