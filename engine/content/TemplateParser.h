// Turns a template's JSON text into a validated Template.
//
// An object: {"name": "door", "tag": "icon", "active": true,
//             "rect": [x, y, w, h], "scale": [sx, sy],
//             "components": [{"type": "Picture", "color": "#884422"}, ...],
//             "children": [ ... ]}
// Every key but "name" is optional. See content/README.md.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"

namespace engine {

class TypeRegistry;
class ResourceIndex;

// How deep objects may nest below a template's root; the deepest real
// template is a handful of levels.
inline constexpr int kMaxTemplateDepth = 64;

std::shared_ptr<Template> parseTemplate(const std::string& resource, const std::string& text,
                                        const TypeRegistry& types, const ResourceIndex& resources,
                                        std::vector<std::string>& errors);

// Finds the node at a path of child names ("." is the root itself).
const TemplateNode* findNode(const TemplateNode& root, const std::string& path);

}  // namespace engine
