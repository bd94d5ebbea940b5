/*
 * Plays the real game on a simulated disk and checks the outcome, both in the file and in the
 * running session. A session is opened with its preferences on the caller's disk, then led from
 * the title into the main scene by queued taps and frames, the way a player would get there. The
 * sample save is made along that same path, so it holds what the game itself writes. The disk must
 * outlive the session, whose preferences keep using it.
 */
#include "tests/reliability/GameOnDisk.h"

#include <algorithm>

#include "engine/runtime/World.h"
#include "engine/services/prefs/FilePreferences.h"
#include "engine/ui/HitTest.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"

namespace reliability {

std::unique_ptr<frontend::GameSession> openGame(SimulatedDisk& disk, const std::string& scene, std::string& error) {
    auto game = std::make_unique<frontend::GameSession>();
    frontend::SessionOptions options;
    options.language = "en";
    // Captures the disk by reference and gives its address to the preferences, so several sessions
    // can follow each other on one disk.
    options.storage = [&disk](engine::Log& log, frontend::Storage& out, std::string&) {
        out.prefs = std::make_unique<engine::FilePreferences>(kSavePath, log, engine::SaveMode::Synchronous, &disk);
        return true;
    };
    if (!game->open(options, error)) return nullptr;
    if (!game->boot(scene)) {
        error = "cannot boot " + scene;
        return nullptr;
    }
    return game;
}

namespace {

// Queues a tap on the object and runs the frame that handles it. Returns false, with no frame run,
// when the object is absent or has no point to tap.
bool tapObject(frontend::GameSession& game, const std::string& name) {
    engine::World& world = game.world();
    auto object = world.find(name);
    if (!object) return false;
    auto point = engine::tapPointFor(world, *object);
    if (!point) return false;
    world.queueTap(point->x, point->y);
    game.frame();
    return true;
}

}  // namespace

bool enterGame(frontend::GameSession& game) {
    // The limit of 600 frames ends the wait if a fade never finishes; the same holds for the scene
    // change below.
    for (int i = 0; i < 600 && game.fading(); ++i) game.frame();
    if (!tapObject(game, "ContinueBtn")) {
        if (!tapObject(game, "StartButton")) return false;
        // The result is ignored because the question is asked only when a saved game exists.
        tapObject(game, "Yes");
    }
    for (int i = 0; i < 600 && game.world().sceneName() != "main"; ++i) game.frame();
    game.frame();
    return game.world().sceneName() == "main" && !game.gameScene().empty();
}

engine::PrefEntries savedOnDisk(const SimulatedDisk& disk) {
    engine::PrefEntries entries;
    Folder files = disk.files();
    auto it = files.find(kSavePath);
    std::string error;
    std::vector<std::string> repairs;
    // A missing file and one that fails to decode both give an empty list; whatever a failed
    // decode left in it is dropped.
    if (it == files.end() || !engine::decodePrefsFile(it->second, entries, error, repairs)) entries.clear();
    return entries;
}

std::string realSavedGame() {
    SimulatedDisk disk;
    std::string error;
    auto game = openGame(disk, "title", error);
    if (!game || !enterGame(*game)) return "";
    auto bar = game->world().find("Item");
    if (!bar || !bar->getComponent<Item>()) return "";
    // The commands are called by name on the bar's component, so items 3 and 7 enter the save
    // through the game's own code.
    for (int item : {3, 7}) game->world().call(*bar->getComponent<Item>(), "OnGet", item);
    game->frame();
    auto move = game->world().find("Move");
    // Uses the first component of the object, so the one that answers OnMove has to stay first.
    if (move) game->world().call(*move->components().front(), "OnMove", std::string("naka1"));
    game->frame();
    game->flush();
    return disk.files()[kSavePath];
}

std::string brokenInvariant(frontend::GameSession& game) {
    const auto& global = Global::instance;
    if (!global || game.world().sceneName() != "main") return "";
    const std::vector<int>& slots = global->positions;
    // Only -1, the empty slot, may repeat: {3, -1, -1, 7} passes, while {3, -1, 3} reports item 3.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != -1 && std::count(slots.begin(), slots.end(), slots[i]) > 1)
            return "item " + std::to_string(slots[i]) + " is in more than one slot";
    auto stage = game.world().find("stage");
    if (!stage || stage->children().empty()) return "the stage is empty";
    auto bar = game.world().find("Item");
    if (Item* item = bar ? bar->getComponent<Item>().get() : nullptr) {
        int s = item->selected;
        // The range test comes first so that a bad selection never indexes status. A selected 5
        // needs the status "got" and exactly one slot holding 5; -1 means nothing is selected and
        // passes.
        bool held = s >= 0 && size_t(s) < global->status.size() && global->status[size_t(s)] == "got" &&
                    std::count(slots.begin(), slots.end(), s) == 1;
        if (s != -1 && !held) return "the selection " + std::to_string(s) + " is not an item in a slot";
    }
    return "";
}

}  // namespace reliability
