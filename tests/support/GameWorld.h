// A test world with every game type registered and the long-lived game
// objects (Global, AudioManager with its three sources and 26 clips) from the
// fixture tests/fixtures/core, kept across top-level scene loads. Add further
// resources before make().
#pragma once
#include <string>
#include <vector>

#include "game/navigation/NavigationTable.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// The game scenes and navigation commands of the game's own content; test
// worlds register the game's types with them whatever their fixtures hold.
const NavigationTable& contentNavigation();
// The content's navigation.json, for small packs that validate checks.
const std::string& contentNavigationJson();

struct GameWorld : TestWorld {
    GameWorld();
    // Builds the world and instantiates the core objects; `language` is the
    // system language Global reads at creation.
    engine::World& start(const std::string& language = "ja", engine::AdNetwork* ads = nullptr);
    // Sound numbers played since the last clear, in order ("se04" -> 4).
    std::vector<int> sounds() const;
};

}  // namespace testing_support
