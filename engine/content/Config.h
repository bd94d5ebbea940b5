// The content pack's configuration file (resource "config"): advertising
// identifiers, test devices, the web addresses the game may open, and other
// settings that are values, not code. Keys are dotted paths ("ads.appId").
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ResourceIndex;

class Config {
public:
    // An empty configuration when the resource is missing; `error` names the
    // file and the problem when it is malformed.
    static Config fromResources(const ResourceIndex& resources, std::string& error);

    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    std::vector<std::string> texts(const std::string& key) const;
    bool has(const std::string& key) const { return value(key) != nullptr; }
    // The value at a dotted key, or null when there is none.
    const nlohmann::json* value(const std::string& key) const;

private:
    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace engine
