// What must parse before a session may play a pack: every template
// (scenes/, gameScenes/, about/), every picture resource (icons/, pictures/)
// and the configuration. A reload of the content folder refuses a pack with
// any of these problems, each naming its file, object and field; validate
// reports them first.
#pragma once
#include <string>
#include <vector>

namespace engine {
class ResourceIndex;
class TemplateCache;
}  // namespace engine

namespace frontend {

// Parses into `templates`, a cache of the same pack.
std::vector<std::string> packParseProblems(const engine::ResourceIndex& resources, engine::TemplateCache& templates);

}  // namespace frontend
