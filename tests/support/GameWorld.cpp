/*
 * Builds test worlds on the game's own content: the pack is read once and kept, its navigation
 * table feeds type registration in the constructor, and start() then creates the world and its
 * core objects.
 */
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include "game/GameTypes.h"

namespace testing_support {

namespace {

const engine::ResourceIndex& content() {
    static const engine::ResourceIndex index = [] {
        std::string error;
        engine::ResourceIndex read = engine::ResourceIndex::fromDirectory(ESCAPE_CONTENT, error);
        EXPECT_EQ(error, "");
        return read;
    }();
    return index;
}

}  // namespace

const NavigationTable& contentNavigation() {
    static const NavigationTable table = [] {
        NavigationTable read;
        std::string error;
        EXPECT_TRUE(NavigationTable::read(content(), read, error)) << error;
        return read;
    }();
    return table;
}

const std::string& contentNavigationJson() {
    // The pack must hold "navigation", as the lookup result is dereferenced directly.
    static const std::string text = *content().find("navigation");
    return text;
}

GameWorld::GameWorld() {
    registerGameTypes(types, contentNavigation());
    addFixtures("core");
}

engine::World& GameWorld::start(const std::string& language, engine::AdNetwork* ads) {
    // Set before instantiate, because Global reads the language as it is created.
    platform.setSystemLanguage(language);
    engine::World& w = make(ads);
    w.instantiate("scenes/core", w.sceneRoot());
    return w;
}

std::vector<int> GameWorld::sounds() const {
    std::vector<int> out;
    // Keeps four-character names starting with "se", so "se12" gives 12 and longer names are
    // skipped.
    for (auto& clip : audio.oneShots())
        if (clip.size() == 4 && clip.rfind("se", 0) == 0) out.push_back(std::stoi(clip.substr(2)));
    return out;
}

}  // namespace testing_support
