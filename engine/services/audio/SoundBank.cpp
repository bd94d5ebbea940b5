/*
 * Parses and renders a sound on its first request and answers later ones from the stored clip.
 */
#include "engine/services/audio/SoundBank.h"

#include "engine/content/ResourceIndex.h"

namespace engine {

const Clip* SoundBank::clip(const std::string& id, std::string* error) {
    if (auto it = clips_.find(id); it != clips_.end()) return &it->second;
    const std::string* text = resources_.find("sounds/" + id);
    if (!text) {
        if (error) *error = "sound not found: " + id;
        return nullptr;
    }
    SoundRecipe recipe;
    std::string problem;
    if (!parseSoundRecipe(*text, recipe, problem)) {
        if (error) *error = resources_.fileOf("sounds/" + id) + ": " + problem;
        return nullptr;
    }
    // Map entries do not move, so clip pointers handed out earlier survive this insertion.
    // Failures return before it and are tried again next time.
    Clip& c = clips_[id];
    c.samples = renderSound(recipe, sampleRate_);
    c.loop = recipe.loop;
    return &c;
}

}  // namespace engine
