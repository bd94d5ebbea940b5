/*
 * Parses the configuration JSON once into a tree and answers typed lookups on it. The typed
 * getters go through value(), which walks the dotted key, and fall back when the key is absent or
 * holds another JSON type, so a mistyped setting reads the same as a missing one.
 */
#include "engine/content/Config.h"

#include "engine/content/ResourceIndex.h"

namespace engine {

Config Config::fromResources(const ResourceIndex& resources, std::string& error) {
    Config config;
    const std::string* text = resources.find("config");
    if (!text) return config;
    // With exceptions turned off, a syntax error gives a discarded value, which the is_object()
    // test refuses along with a valid array or scalar.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        error = resources.fileOf("config") + ": not a valid JSON object";
        return config;
    }
    config.root_ = std::move(j);
    return config;
}

const nlohmann::json* Config::value(const std::string& key) const {
    const nlohmann::json* node = &root_;
    size_t start = 0;
    // "ads.appId" takes "ads" first (dot at 3), then "appId" from 4 to the end. The contains()
    // test must come first, since operator[] on a const object needs an existing key.
    for (;;) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object() || !node->contains(part)) return nullptr;
        node = &(*node)[part];
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

std::string Config::text(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* v = value(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Config::number(const std::string& key, double fallback) const {
    const nlohmann::json* v = value(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Config::flag(const std::string& key, bool fallback) const {
    const nlohmann::json* v = value(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::vector<std::string> Config::texts(const std::string& key) const {
    std::vector<std::string> out;
    const nlohmann::json* v = value(key);
    if (v && v->is_array())
        for (auto& e : *v)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

}  // namespace engine
