// Move: the stage. Every change of game scene goes through OnMove, which
// replaces the scene on "stage", records its name and saves the game.
#include "game/navigation/Move.h"

#include <vector>

#include "engine/content/TemplateCache.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/state/Global.h"

namespace {

const char* const kTemplateFolder = "gameScenes/";
// Where a new game starts; also the stage's fallback at start-up.
const char* const kFirstScene = "room1";

void logMissing(engine::World& world, const std::string& sceneName) {
    world.log().error(sceneName + " : ゲームシーンのプレハブが見つかりません");
}

}  // namespace

void Move::onCreate() { stage = world().find("stage"); }

// A saved game that names a scene this build has no template for would
// leave the player on an empty stage: start in the first scene instead.
void Move::onStart() {
    std::string sceneName = Global::instance ? Global::instance->presentScene : kFirstScene;
    if (!world().templates().get(kTemplateFolder + sceneName)) {
        logMissing(world(), sceneName);
        sceneName = kFirstScene;
    }
    OnMove(sceneName);
}

void Move::OnMove(const std::string& sceneName) {
    const std::string resource = kTemplateFolder + sceneName;
    std::vector<std::string> problems;
    if (!world().templates().get(resource, &problems)) {
        for (const std::string& problem : problems) world().log().error(problem);
        logMissing(world(), sceneName);
        return;
    }
    if (!stage) {
        world().log().error("content error: Move needs an active scene object named \"stage\" to show " + sceneName +
                            " (object " + object().path() + ")");
        return;
    }
    destroy(now);
    now = world().instantiate(resource, *stage);
    if (!sceneName.empty() && Global::instance) Global::instance->presentScene = sceneName;
    if (Global::instance) Global::instance->OnSave();
}

// The inventory bar (order -100) loads or resets the game state before the
// stage's first placement, which saves.
void Move::describe(engine::TypeBuilder<Move>& t) {
    t.executionOrder(0);
    t.op("OnMove", &Move::OnMove);
}
