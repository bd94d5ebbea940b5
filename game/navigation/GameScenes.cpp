// The game-scene names by region.
#include "game/navigation/GameScenes.h"

// The one place where scene names are listed; gameSceneNames is derived from it, so a scene added
// to a region here appears there as well.
const std::vector<SceneRegion>& sceneRegions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<SceneRegion> regions = {
        {"room", {"room1", "room2", "room3", "room4", "room5"}},
        {"niwa", {"niwa3", "niwa4"}},
        {"mon", {"mon2", "mon3"}},
        {"koya", {"koya2", "koya2b", "koya2d", "koya3", "koya4", "koya5", "koya6", "koya7", "koya7b", "koya7c",
                  "koya8b", "koya8c"}},
        {"naka", {"naka1", "naka2", "naka2_1", "naka2_2", "naka2_3", "naka2_3key", "naka2_4", "naka2_5", "naka2_6",
                  "naka2_7", "naka2_7a", "naka2_8", "naka2_9", "naka3", "naka3_1", "naka3_2", "naka3_3", "naka3_4",
                  "naka3_4b"}},
        {"cube", {"cube1", "cube2", "cube3", "cube3_1", "cube3_2", "cube3_3", "cube3_4", "cube3_5", "cube3_6",
                  "cube3_6a", "cube3_7", "cube4", "cube4_1", "cube4_2", "cube4_2a", "cube4_3"}},
        {"dave", {"dave1", "dave1_1", "dave1_1a", "dave1_2", "dave1_2x", "dave2", "dave2_1", "dave2_2", "dave3",
                  "dave3_1", "dave3_1a", "dave3_2"}},
        {"hasi", {"hasi4", "hasi4c", "hasi5", "hasi5a"}},
        {"kawa", {"kawa1", "kawa2", "kawa3", "kawa3_anime", "kawa4", "kawa5"}},
        {"tou", {"tou1", "tou1_anime", "tou2", "tou3", "tou4", "tou5", "tou5b", "tou5c", "tou5d", "tou5e", "tou5f",
                 "tou6", "tou7", "tou8", "tou9", "tou10", "tou11"}},
        {"ban", {"ban1", "ban2", "ban3", "ban3b", "ban4", "ban5", "ban6", "ban6_anime", "ban7", "ban7_anime",
                 "ban8"}},
        {"aco", {"aco1", "aco1_1", "aco1_2", "aco1_3", "aco1_4", "aco1_5", "aco2", "aco2_1", "aco2_2", "aco3",
                 "aco3_2", "aco3_3", "aco4", "aco4_1", "aco5", "aco5_anime", "aco6"}},
        {"enddoor", {"enddoor1", "enddoor2"}},
    };
    return regions;
}

// Flattens the regions in their listed order without sorting or removing duplicates: "room1" to
// "room5" take indexes 0 to 4, and "niwa3" follows at 5.
const std::vector<std::string>& gameSceneNames() {
    // The lambda is called on the spot, so the joining happens once, on the first call, and the
    // finished list can be const.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const SceneRegion& region : sceneRegions())
            all.insert(all.end(), region.scenes.begin(), region.scenes.end());
        return all;
    }();
    return names;
}
