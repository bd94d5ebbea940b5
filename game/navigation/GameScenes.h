// The 125 game scenes of the world, grouped by region prefix. The validator
// checks that each has a template under "gameScenes/"; the explorer walks
// them.
#pragma once
#include <string>
#include <vector>

struct SceneRegion {
    std::string prefix;
    std::vector<std::string> scenes;
};

// The thirteen regions in world order.
const std::vector<SceneRegion>& sceneRegions();
// Every game-scene name, region by region.
const std::vector<std::string>& gameSceneNames();
