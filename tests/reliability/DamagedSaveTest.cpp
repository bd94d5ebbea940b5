// Damaged saved games, from a real one: every truncation and every single-bit
// flip is detected and the previous copy loads; a value of every wrong kind
// under every key loses only that key and the game continues onto a stage
// that is never empty; 10 MB of garbage is kept aside like any damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <random>

#include "engine/core/Log.h"
#include "engine/services/prefs/FilePreferences.h"
#include "tests/reliability/GameOnDisk.h"

namespace reliability {
namespace {

// Holds two good saves of one game that differ only in presentScene, so the entries a load returns
// show which copy they came from.
struct ReliabilityDamagedSave : ::testing::Test {
    void SetUp() override {
        live = realSavedGame();
        std::string error;
        std::vector<std::string> repairs;
        ASSERT_TRUE(engine::decodePrefsFile(live, liveEntries, error, repairs)) << error;
        ASSERT_EQ(liveEntries.size(), 83u);
        // The previous copy: the same game one save earlier, in another scene.
        engine::PrefEntries earlier = liveEntries;
        // The real save was made after a move to "naka1", so "room1" marks the previous copy.
        for (auto& [key, value] : earlier)
            if (key == "presentScene") value = std::string("room1");
        prev = engine::encodePrefsFile(earlier);
        prevEntries = earlier;
    }
    // Loads a disk holding `file` as the live copy next to a good previous one. `after` receives
    // the files as the load left them, including anything it set aside.
    engine::PrefEntries load(const std::string& file, Folder* after = nullptr) {
        SimulatedDisk disk({{kSavePath, file}, {kSavePath + ".prev", prev}});
        engine::Log quiet;
        // Constructing the preferences does the reading and the recovery, so the disk can be
        // inspected right after this line.
        engine::FilePreferences prefs(kSavePath, quiet, engine::SaveMode::Synchronous, &disk);
        if (after) *after = disk.files();
        return prefs.entries();
    }
    // Puts a header with the matching length and checksum before the body. Without it an altered
    // body would be rejected as damage and its single values never looked at. The body "{}" gets
    // the length 2 and its own CRC as eight hex digits.
    static std::string withBody(const std::string& body) {
        char header[64];
        std::snprintf(header, sizeof header, "escape-prefs 1 %zu %08x\n", body.size(),
                      static_cast<unsigned>(engine::crc32(body)));
        return header + body;
    }
    std::string live, prev;
    engine::PrefEntries liveEntries, prevEntries;
};

TEST_F(ReliabilityDamagedSave, EveryTruncationAndEveryBitFlipIsDetectedAndThePreviousCopyLoads) {
    size_t cases = 0, detected = 0;
    auto check = [&](const std::string& damaged) {
        ++cases;
        Folder after;
        engine::PrefEntries loaded = load(damaged, &after);
        // Detection means two things: the entries are those of the previous copy, and the damaged
        // bytes are kept unchanged under ".damaged-1".
        bool ok = loaded == prevEntries && after[kSavePath + ".damaged-1"] == damaged;
        detected += ok;
        EXPECT_TRUE(ok) << "case " << cases;
    };
    // Stops one byte short of the full length, which would be the undamaged file. Length 0 is
    // included: an empty file counts as damage too.
    for (size_t length = 0; length < live.size(); ++length) check(live.substr(0, length));
    // Eight flips for each byte, header included. A save of 1000 bytes would give 1000 truncations
    // and 8000 flips, 9000 cases.
    for (size_t byte = 0; byte < live.size(); ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = live;
            flipped[byte] = char(flipped[byte] ^ (1 << bit));
            check(flipped);
        }
    std::cout << "[reliability] damaged files: " << cases << " truncations and bit flips of a " << live.size()
              << "-byte save, " << detected << " detected\n";
}

TEST_F(ReliabilityDamagedSave, AValueOfAnyWrongKindLosesOnlyItsKeyAndTheGameContinues) {
    // Covers other JSON types, numbers one step outside the int range on both sides, numbers too
    // large for a double, and bytes that are not UTF-8. "got" and 7 are wrong only for keys of the
    // other type, which is harmless here because only the remaining keys are compared.
    const char* const wrong[] = {"1.5", "true", "false", "null", "[1]", "{}", "{\"a\":1}", "1e400", "-1e400",
                                 "2147483648", "-2147483649", "99999999999999999999", "\"\xFF\xFE\"", "\"got\"", "7"};
    size_t cases = 0, games = 0;
    for (size_t k = 0; k < liveEntries.size(); ++k) {
        const std::string& key = liveEntries[k].first;
        for (const char* value : wrong) {
            SCOPED_TRACE(key + " = " + value);
            // The live file with one value replaced, checksum recomputed.
            std::string body = "{";
            // Rebuilds the JSON object in the original key order with entry k replaced. Strings
            // are inserted without escaping, so this works only while the saved values contain no
            // quotes or backslashes.
            for (size_t i = 0; i < liveEntries.size(); ++i) {
                const auto& [name, v] = liveEntries[i];
                body += (i ? ",\"" : "\"") + name + "\":";
                if (i == k) body += value;
                else if (std::holds_alternative<int>(v)) body += std::to_string(std::get<int>(v));
                else body += "\"" + std::get<std::string>(v) + "\"";
            }
            body += "}";
            ++cases;
            Folder after;
            engine::PrefEntries loaded = load(withBody(body), &after);
            // Each other entry must come back with key and value unchanged. What the altered key
            // itself loads as is left open.
            for (const auto& entry : liveEntries)
                if (entry.first != key) {
                    auto it = std::find(loaded.begin(), loaded.end(), entry);
                    EXPECT_NE(it, loaded.end()) << entry.first;
                }
            // One value per key of each kind is played: Continue onto the real content.
            if (value != std::string("true") && value != std::string("1e400") && value != std::string("\"got\""))
                continue;
            // Three of the 15 values reach this point, so 83 keys give 1245 loads and 249 played
            // games.
            ++games;
            // Starts from the files the load left behind, as the next run of the game would find
            // them.
            SimulatedDisk disk(after);
            std::string error;
            auto game = openGame(disk, "title", error);
            ASSERT_TRUE(game) << error;
            ASSERT_TRUE(enterGame(*game));
            EXPECT_EQ(brokenInvariant(*game), "");
        }
    }
    std::cout << "[reliability] damaged values: " << cases << " cases over " << liveEntries.size() << " keys, "
              << games << " of them continued in the game\n";
}

TEST_F(ReliabilityDamagedSave, TenMegabytesOfGarbageAreKeptAsideAndThePreviousCopyLoads) {
    // The fixed seed produces the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(20);
    std::string garbage(10 * 1024 * 1024, '\0');
    for (char& c : garbage) c = char(random());
    Folder after;
    EXPECT_EQ(load(garbage, &after), prevEntries);
    EXPECT_EQ(after[kSavePath + ".damaged-1"].size(), garbage.size());
}

}  // namespace
}  // namespace reliability
