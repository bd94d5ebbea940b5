#include "tests/support/GameWorld.h"

#include "game/GameTypes.h"

namespace testing_support {

GameWorld::GameWorld() {
    registerGameTypes(types);
    addFixtures("core");
}

engine::World& GameWorld::start(const std::string& language, engine::AdNetwork* ads) {
    platform.setSystemLanguage(language);
    engine::World& w = make(ads);
    w.instantiate("scenes/core", w.sceneRoot());
    return w;
}

std::vector<int> GameWorld::sounds() const {
    std::vector<int> out;
    for (auto& clip : audio.oneShots())
        if (clip.size() == 4 && clip.rfind("se", 0) == 0) out.push_back(std::stoi(clip.substr(2)));
    return out;
}

}  // namespace testing_support
