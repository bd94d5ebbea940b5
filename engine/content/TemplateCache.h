// Parses templates from the resource index (once each), refuses unknown
// component types, fields, operations and wrong value kinds with messages
// naming file, object path and field, and instantiates them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TypeRegistry;
class ResourceIndex;
class SceneHost;

class TemplateCache {
public:
    TemplateCache(const TypeRegistry& types, const ResourceIndex& resources);

    // The parsed template, or null when it is missing or broken; problems are
    // appended to `errors`.
    std::shared_ptr<const Template> get(const std::string& resource, std::vector<std::string>* errors = nullptr);
    // Instantiates under `parent` (local position 0, scale 1) and runs the
    // creation hooks in pre-order. Empty when missing (nothing logged) or
    // broken (errors logged).
    Ref<SceneObject> instantiate(SceneHost& host, const std::string& resource, SceneObject& parent);

private:
    struct Entry {
        std::shared_ptr<const Template> parsed;
        std::vector<std::string> errors;
    };
    const TypeRegistry& types_;
    const ResourceIndex& resources_;
    std::map<std::string, Entry> cache_;
};

}  // namespace engine
