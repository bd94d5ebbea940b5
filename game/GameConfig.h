// The values of the content pack's config.json that the game reads, each
// with its kind: the advertising identifiers (hints/, shell/) and the web
// addresses (shell/WebPage). A pack without the file, or with a value
// missing or of the wrong kind, is refused before the game starts, so that a
// typo does not quietly turn into an empty identifier or address.
#pragma once
#include <string>
#include <vector>

namespace engine {
class ResourceIndex;
}

// Appends one problem per bad value, naming the file and the dotted key;
// true when there is none.
bool checkGameConfig(const engine::ResourceIndex& resources, std::vector<std::string>& problems);
