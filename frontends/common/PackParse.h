// What must parse before a session may play a pack: every template
// (scenes/, gameScenes/, about/), every picture resource (icons/, pictures/)
// and the configuration. A reload of the content folder refuses a pack with
// any of these problems, each naming its file, object and field.
#pragma once
#include <string>
#include <vector>

namespace engine {
class ResourceIndex;
class TypeRegistry;
}  // namespace engine

namespace frontend {

std::vector<std::string> packParseProblems(const engine::ResourceIndex& resources, const engine::TypeRegistry& types);

}  // namespace frontend
