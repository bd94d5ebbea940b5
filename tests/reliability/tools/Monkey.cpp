// The monkey: seeded random play of the real game on a simulated disk. Most
// events tap one of the controls a finger could reach, some tap anywhere,
// some let time pass; every few hundred events the app is killed (dropped
// without a last save) and started again with Continue. After every event:
// no item in two slots, the selection is an item in a slot, the stage is
// never empty, and after a save the stored record is the game's state.
//
//   escape_monkey [--seeds N] [--first-seed S] [--events N] [--kill-every N]
//
// Plays seeds S .. S+N-1 (default 1 .. 4), N events each.
//
// Prints the figures and exits 1 at the first broken invariant of a seed.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/prefs/FilePreferences.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/HitTest.h"
#include "game/state/Global.h"
#include "tests/reliability/GameOnDisk.h"

namespace {

using reliability::SimulatedDisk;

struct Figures {
    long events = 0, taps = 0, kills = 0, continues = 0, saves = 0, failures = 0;
};

// The centres of the controls a finger reaches there.
std::vector<engine::Vec2> tapPoints(engine::World& world) {
    std::vector<engine::Vec2> points;
    world.forEachActive([&](engine::SceneObject& o) {
        bool control = false;
        for (auto& c : o.components()) control = control || c->tappable();
        if (!control) return;
        engine::RectF r = engine::canvasRect(o);
        engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        engine::Hit hit = engine::hitTest(world, centre.x, centre.y);
        if (hit.control && &hit.control->object() == &o) points.push_back(centre);
    });
    return points;
}

// The record's game state as the saved game's keys hold it, against Global.
std::string recordMismatch(const engine::PrefEntries& record) {
    const auto& g = Global::instance;
    if (!g || g->positions.empty()) return "";
    auto text = [&](const std::string& key) {
        for (auto& [k, v] : record)
            if (k == key && std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
        return std::string("<missing>");
    };
    auto number = [&](const std::string& key) {
        for (auto& [k, v] : record)
            if (k == key && std::holds_alternative<int>(v)) return std::get<int>(v);
        return -999;
    };
    if (text("presentScene") != g->presentScene) return "presentScene " + text("presentScene") + " vs " + g->presentScene;
    for (size_t i = 0; i < g->status.size(); ++i)
        if (text("status" + std::to_string(i)) != g->status[i]) return "status" + std::to_string(i);
    for (size_t i = 0; i < g->positions.size(); ++i)
        if (number("positions" + std::to_string(i)) != g->positions[i]) return "positions" + std::to_string(i);
    return "";
}

std::unique_ptr<frontend::GameSession> startAndContinue(SimulatedDisk& disk, Figures& f) {
    std::string error;
    auto game = reliability::openGame(disk, "splash", error);
    if (!game) {
        std::cerr << "escape_monkey: " << error << "\n";
        std::exit(2);
    }
    for (int i = 0; i < 60 * 10 && game->world().sceneName() != "title"; ++i) game->frame();
    if (reliability::enterGame(*game)) ++f.continues;
    return game;
}

bool play(unsigned seed, long events, long killEvery, Figures& f) {
    std::mt19937 random(seed);
    SimulatedDisk disk;
    auto game = startAndContinue(disk, f);
    long nextKill = killEvery / 2 + long(random() % unsigned(killEvery));
    for (long e = 0; e < events; ++e, ++f.events) {
        if (e == nextKill) {
            game.reset();
            ++f.kills;
            game = startAndContinue(disk, f);
            nextKill = e + killEvery / 2 + long(random() % unsigned(killEvery));
        }
        auto* store = dynamic_cast<engine::FilePreferences*>(&game->prefs());
        unsigned long long savesBefore = store->requestedGeneration();
        engine::World& world = game->world();
        unsigned kind = random() % 100;
        if (kind < 80) {
            std::vector<engine::Vec2> points = tapPoints(world);
            if (!points.empty()) {
                engine::Vec2 p = points[random() % points.size()];
                world.queueTap(p.x, p.y);
                ++f.taps;
            }
            game->frame();
        } else if (kind < 95) {
            world.queueTap(float(random() % 720), float(random() % 1280));
            ++f.taps;
            game->frame();
        } else {
            game->advance(0.5 + (random() % 30) / 10.0);
        }
        std::string broken = reliability::brokenInvariant(*game);
        if (broken.empty() && store->requestedGeneration() != savesBefore) {
            ++f.saves;
            engine::PrefEntries record = reliability::savedOnDisk(disk);
            if (record != store->entries()) broken = "the stored record differs from the store's values";
            else if (std::string m = recordMismatch(record); !m.empty()) broken = "the stored record differs: " + m;
        }
        if (!broken.empty()) {
            ++f.failures;
            std::cout << "seed " << seed << ", event " << e << " (" << game->world().sceneName() << ", "
                      << game->gameScene() << "): " << broken << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long seeds = 4, firstSeed = 1, events = 25000, killEvery = 300;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        long v = std::stol(argv[i + 1]);
        if (a == "--seeds") seeds = v;
        else if (a == "--first-seed") firstSeed = v;
        else if (a == "--events") events = v;
        else if (a == "--kill-every") killEvery = v;
    }
    Figures f;
    for (long s = firstSeed; s < firstSeed + seeds; ++s) play(unsigned(s), events, killEvery, f);
    std::cout << "monkey: seed" << (seeds > 1 ? "s " + std::to_string(firstSeed) + ".." : " ")
              << firstSeed + seeds - 1 << ", " << f.events << " events (" << f.taps << " taps), " << f.kills
              << " kills, " << f.continues << " starts into the game, " << f.saves << " saves checked, "
              << f.failures << " failures\n";
    return f.failures ? 1 : 0;
}
