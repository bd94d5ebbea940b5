// Checks a whole content pack: every template and picture parses, every
// resource the code asks for is there, every reference to an object of the
// loaded scenes ("#Name") names one, every game scene can be reached
// from "room1", and the art (content/art/*.svg and every image named) keeps
// to the SVG subset and is all there.
#pragma once
#include <string>
#include <vector>

namespace engine {
class ResourceIndex;
class TypeRegistry;
}  // namespace engine

namespace authoring {

// One line per problem, naming the file (and object and field where there
// is one); empty when the pack is sound. `warnings`, when given, gets what is
// allowed but not finished: game scenes with pictures still drawn as greybox.
std::vector<std::string> validateContent(const engine::ResourceIndex& resources, const engine::TypeRegistry& types,
                                         std::vector<std::string>* warnings = nullptr);

}  // namespace authoring
