// The program the kill test kills: the game's store saving in a loop, as the
// game autosaves, on the real disk.
//
//   escape_autosave_loop SAVE write       continue from the generation on
//       disk and save generation after generation for ever, writing
//       "saved N" once N is acknowledged (on disk), until killed
//   escape_autosave_loop SAVE check MIN   exit 0 when SAVE loads as one whole
//       generation no older than MIN; else say what is wrong and exit 1
//
// Each generation N stores N under 83 keys shaped like the saved game's
// (texts and integers), so a mix of two saves cannot pass for one.
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/prefs/FilePreferences.h"

namespace {

std::string key(int i) {
    if (i < 20) return "status" + std::to_string(i);
    if (i < 30) return "positions" + std::to_string(i - 20);
    if (i == 30) return "presentScene";
    return "flag" + std::to_string(i - 31);
}
bool isText(int i) { return i < 20 || i == 30; }
constexpr int kKeys = 83;

void store(engine::FilePreferences& prefs, long long g) {
    for (int i = 0; i < kKeys; ++i) {
        if (isText(i)) prefs.setString(key(i), "g" + std::to_string(g));
        else prefs.setInt(key(i), int(g));
    }
}

// The generation the store holds as a whole, 0 for none, -1 for a mix.
long long generationOf(const engine::FilePreferences& prefs) {
    if (prefs.entries().empty()) return 0;
    long long g = prefs.getInt("flag0", -1);
    if (g <= 0 || prefs.entries().size() != size_t(kKeys)) return -1;
    for (int i = 0; i < kKeys; ++i) {
        bool same = isText(i) ? prefs.getString(key(i), "") == "g" + std::to_string(g) : prefs.getInt(key(i), -1) == g;
        if (!same) return -1;
    }
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: escape_autosave_loop SAVE write | SAVE check MIN\n";
        return 2;
    }
    const std::string path = argv[1], mode = argv[2];
    engine::Log log;
    if (mode == "write") log.echoTo(&std::cerr);
    engine::FilePreferences prefs(path, log);
    long long g = generationOf(prefs);
    if (mode == "check") {
        long long least = argc > 3 ? std::stoll(argv[3]) : 0;
        if (g < 0) {
            std::cout << path << ": not one whole save\n";
            return 1;
        }
        if (g < least) {
            std::cout << path << ": generation " << g << ", older than the acknowledged " << least << "\n";
            return 1;
        }
        return 0;
    }
    if (mode != "write" || g < 0) {
        std::cerr << "escape_autosave_loop: " << (g < 0 ? "the save to continue is not whole" : "unknown mode") << "\n";
        return 2;
    }
    for (;;) {
        store(prefs, ++g);
        prefs.save();
        if (prefs.waitUntilSaved()) std::printf("saved %lld\n", g);
        std::fflush(stdout);
    }
}
