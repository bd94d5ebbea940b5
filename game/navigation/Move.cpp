// Move: the stage. Every change of game scene goes through OnMove, which
// replaces the scene on "stage", records its name and saves the game.
#include "game/navigation/Move.h"

#include <vector>

#include "engine/content/TemplateCache.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/state/Global.h"

namespace {

const char* const kTemplateFolder = "gameScenes/";
// Where a new game starts; also the stage's fallback at start-up.
const char* const kFirstScene = "room1";

// True when the game scene has a usable template; otherwise its problems
// (a broken file names file, object and field) and the missing line are logged.
bool templateFor(engine::World& world, const std::string& sceneName) {
    std::vector<std::string> problems;
    if (world.templates().get(kTemplateFolder + sceneName, &problems)) return true;
    for (const std::string& problem : problems) world.log().error(problem);
    world.log().error(sceneName + " : ゲームシーンのプレハブが見つかりません");
    return false;
}

}  // namespace

void Move::onCreate() { stage = world().find("stage"); }

// A saved game that names a scene this build has no template for would
// leave the player on an empty stage: start in the first scene instead.
void Move::onStart() {
    std::string sceneName = Global::instance ? Global::instance->presentScene : kFirstScene;
    if (!templateFor(world(), sceneName)) sceneName = kFirstScene;
    OnMove(sceneName);
}

void Move::OnMove(const std::string& sceneName) {
    if (!templateFor(world(), sceneName)) return;
    if (!stage) {
        world().log().error("content error: Move needs an active scene object named \"stage\" to show " + sceneName +
                            " (object " + object().path() + ")");
        return;
    }
    destroy(now);
    now = world().instantiate(kTemplateFolder + sceneName, *stage);
    if (!sceneName.empty() && Global::instance) Global::instance->presentScene = sceneName;
    if (Global::instance) Global::instance->OnSave();
}

// The inventory bar (order -100) loads or resets the game state before the
// stage's first placement, which saves.
void Move::describe(engine::TypeBuilder<Move>& t) {
    t.executionOrder(0);
    t.op("OnMove", &Move::OnMove);
}
