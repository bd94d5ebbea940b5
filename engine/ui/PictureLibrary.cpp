/*
 * Loads picture definitions on demand and remembers both outcomes: a parsed one in cache_, a
 * failure's message in errors_. A name is therefore looked up and parsed once, and a resource that
 * changes later is not noticed.
 */
#include "engine/ui/PictureLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/content/FieldValues.h"
#include "engine/content/ResourceIndex.h"

namespace engine {

const PictureDef* PictureLibrary::find(const std::string& name, std::string* error) {
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    if (auto it = errors_.find(name); it != errors_.end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    auto fail = [&](const std::string& why) -> const PictureDef* {
        errors_[name] = resources_.fileOf(name) + ": " + why;
        if (error) *error = errors_[name];
        return nullptr;
    };
    const std::string* text = resources_.find(name);
    if (!text) return fail("picture not found");
    // With exceptions off, bad JSON gives a discarded value, which is not an object and fails the
    // next test.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return fail("not a JSON object");
    PictureDef def;
    for (auto& [key, v] : j.items()) {
        if (key == "color" || key == "captionColor") {
            if (!parseColor(v, key == "color" ? def.color : def.captionColor)) return fail(key + ": expected a colour");
        } else if (key == "shape" || key == "caption" || key == "captionEn" || key == "image") {
            if (!v.is_string()) return fail(key + ": expected a text");
            std::string s = v.get<std::string>();
            (key == "shape" ? def.shape : key == "caption" ? def.caption : key == "captionEn" ? def.captionEn : def.image) = s;
        } else if (key != "comment") {
            return fail(key + ": unknown key");
        }
    }
    // Stored only after every key has passed, so no half-read definition is cached. Map entries
    // stay put as others are added, so pointers returned earlier remain valid.
    return &(cache_[name] = def);
}

}  // namespace engine
