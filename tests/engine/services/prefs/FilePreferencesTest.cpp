// The durable file store: round trips, saves cut off at every step, damaged
// copies, failing disks and the background writer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/prefs/FilePreferences.h"
#include "engine/services/prefs/PrefsFile.h"
#include "tests/engine/services/prefs/FaultyFileSystem.h"

using namespace engine;
namespace fs = std::filesystem;
using testing_support::Fault;
using testing_support::FaultyFileSystem;

namespace {

// Each test gets its own empty folder and runs a FilePreferences store on real files in it, either
// directly or through FaultyFileSystem. Results are judged from outside the store under test: by
// opening a second store on the same path, by comparing raw bytes, and by searching the shared
// log. Tests that loop over cases clear the log where they search it and rebuild the folder after
// each round, so numbered copies such as ".damaged-1" start again from 1. A FaultyFileSystem is
// declared before the store that uses it, so the store and its writer thread are destroyed first.
class FilePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // Two random numbers in the name keep test processes running at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("escape-prefs-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(dir);
        path = (dir / "save.json").string();
    }
    void TearDown() override {
        // The error_code overload keeps a failed delete from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::unique_ptr<FilePreferences> open(SaveMode mode = SaveMode::Synchronous, FileSystem* files = nullptr) {
        return std::make_unique<FilePreferences>(path, log, mode, files);
    }
    // Saves one generation of the game: "scene" and "count" tell them apart.
    void saveGeneration(const std::string& scene, int count, FileSystem* files = nullptr) {
        auto prefs = open(SaveMode::Synchronous, files);
        prefs->setString("scene", scene);
        prefs->setInt("count", count);
        prefs->save();
    }
    // Gives the scene a restarted game would load, which may come from ".prev" when the live file
    // is missing or damaged. The separate log keeps this second store's messages out of the lines
    // the tests check.
    std::string sceneOnDisk() {
        Log quiet;
        FilePreferences prefs(path, quiet, SaveMode::Synchronous);
        return prefs.getString("scene", "<none>");
    }
    // Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
    // empty string, so this alone cannot tell a missing file from an empty one.
    std::string readFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeFile(const std::string& file, const std::string& contents) {
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // the next store to open sees the whole contents.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
    }
    bool logged(LogLevel level, const std::string& part) const {
        for (auto& line : log.lines())
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    std::string path;
    Log log;
};

TEST_F(FilePreferencesTest, RoundTripKeepsValuesKindsAndOrder) {
    // Multi-byte UTF-8, quotes, a newline, a tab and a backslash: the text only survives if
    // writing and reading escape it the same way.
    const std::string japanese = "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF \"quoted\"\n\ttabbed \\";
    {
        auto prefs = open();
        prefs->setString("status0", "got");
        prefs->setInt("positions0", -1);
        prefs->setString("presentScene", japanese);
        prefs->setInt("max", INT_MAX);
        prefs->setInt("min", INT_MIN);
        prefs->setString("empty", "");
        prefs->setInt("status0", 7);  // a key rewritten with the other kind keeps its place
        prefs->save();
        EXPECT_TRUE(prefs->waitUntilSaved());
    }
    auto prefs = open();
    EXPECT_EQ(prefs->entries(), (PrefEntries{{"status0", 7},
                                             {"positions0", -1},
                                             {"presentScene", japanese},
                                             {"max", INT_MAX},
                                             {"min", INT_MIN},
                                             {"empty", std::string()}}));
    EXPECT_TRUE(prefs->hasKey("empty"));
    EXPECT_FALSE(prefs->hasKey("se"));
    EXPECT_EQ(prefs->getInt("se", -1), -1);
    EXPECT_EQ(prefs->getString("missing"), "");
    // Reading the other kind gives the default, not a conversion.
    EXPECT_EQ(prefs->getInt("presentScene", 5), 5);
    EXPECT_EQ(prefs->getString("positions0", "dflt"), "dflt");
    // Neither the missing keys nor the reads of the wrong kind above count as something to log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilePreferencesTest, NoFileMeansAnEmptyStoreWithoutComplaint) {
    auto prefs = open();
    EXPECT_TRUE(prefs->entries().empty());
    EXPECT_TRUE(log.lines().empty());
}

// The steps of a save over a good copy: 0 write the temporary file, 1 move the
// saved copy to ".prev", 2 rename the new copy into place, 3 sync the folder.
TEST_F(FilePreferencesTest, SaveCutOffAtAnyStepLeavesTheOldOrTheNewValues) {
    struct Case {
        int cutAt;
        const char* expected;
    };
    // Cut at 0, the temporary file is half written and the live file untouched. At 1 the new copy
    // is complete but not in place. At 2 the live file has already become ".prev", so "old" is
    // found only through the fallback. At 3 only the folder sync is lost, and at 4 all four steps
    // have run.
    for (Case c : {Case{0, "old"}, Case{1, "old"}, Case{2, "old"}, Case{3, "new"}, Case{4, "new"}}) {
        SCOPED_TRACE("cut at step " + std::to_string(c.cutAt));
        // Two earlier generations leave "older" in ".prev", so falling back one copy too far would
        // show up as the wrong scene.
        saveGeneration("older", 1);
        saveGeneration("old", 2);
        FaultyFileSystem faulty;
        faulty.cutAt = c.cutAt;
        saveGeneration("new", 3, &faulty);
        EXPECT_EQ(sceneOnDisk(), c.expected);
        // After a cut the faulty disk ignores remove as well, so a leftover temporary file can
        // only be cleared by the store that sceneOnDisk opened. This check has to come after that
        // call.
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        // The store goes on saving normally after the interrupted run.
        saveGeneration("after", 4);
        EXPECT_EQ(sceneOnDisk(), "after");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(FilePreferencesTest, DamagedNewestCopyFallsBackToThePreviousOneAndIsKeptAside) {
    // Builds a file whose header matches its body: format version, body length in bytes and CRC-32
    // in eight hex digits. For "[1,2]" the length is 5. With the header correct, only the check of
    // the body itself can refuse the file.
    auto withBody = [](const std::string& body) {
        char header[64];
        std::snprintf(header, sizeof header, "escape-prefs 1 %zu %08x\n", body.size(),
                      static_cast<unsigned>(crc32(body)));
        return std::string(header) + body;
    };
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
        const char* reason;
    };
    // Each damage is meant to trip a different check. Dropping 9 bytes leaves the body shorter
    // than the header says, while flipping one bit keeps the length and breaks only the checksum.
    // The version case replaces the first 14 characters, "escape-prefs 1", and leaves the rest of
    // the header as it was.
    const Case cases[] = {
        {"truncated", [](std::string f) { return f.substr(0, f.size() - 9); }, "cut off"},
        {"bit flipped", [](std::string f) { f[f.size() - 5] ^= 0x04; return f; }, "checksum mismatch"},
        {"empty", [](std::string) { return std::string(); }, "empty file"},
        {"trailing bytes", [](std::string f) { return f + "}"; }, "length"},
        {"not ours", [](std::string) { return std::string("{\"scene\":\"new\"}\n"); }, "not a preferences file"},
        {"newer version", [](std::string f) { return "escape-prefs 9" + f.substr(14); }, "unknown format version 9"},
        {"valid checksum, bad body", [&](std::string) { return withBody("[1,2]"); }, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        saveGeneration("old", 1);
        saveGeneration("new", 2);
        std::string damaged = c.damage(readFile(path));
        writeFile(path, damaged);

        auto prefs = open();
        EXPECT_EQ(prefs->getString("scene"), "old");
        // The count must come from the same generation as the scene; 2 here would mean the two
        // copies had been mixed.
        EXPECT_EQ(prefs->getInt("count"), 1);
        EXPECT_TRUE(logged(LogLevel::Error, path + " is damaged (")) << c.name;
        EXPECT_TRUE(logged(LogLevel::Error, c.reason)) << c.name;
        EXPECT_TRUE(logged(LogLevel::Info, "loaded the previous copy"));
        EXPECT_EQ(readFile(path + ".damaged-1"), damaged);

        // The next save keeps the good copy as ".prev" rather than the damaged one.
        prefs->setString("scene", "next");
        prefs->save();
        prefs.reset();
        EXPECT_EQ(sceneOnDisk(), "next");
        // With the live file gone the store has to load ".prev", which shows what the save above
        // put there.
        fs::remove(path);
        EXPECT_EQ(sceneOnDisk(), "old");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(FilePreferencesTest, BothCopiesDamagedStartEmptyAndKeepEveryCopy) {
    saveGeneration("old", 1);
    saveGeneration("new", 2);
    writeFile(path, "garbage");
    // The header promises 999 bytes but only two follow, so the previous copy is refused too.
    writeFile(path + ".prev", "escape-prefs 1 999 00000000\n{}");
    // The name ".damaged-1" is already taken, so the live file must go to ".damaged-2". The copies
    // of ".prev" are numbered separately and start at 1.
    writeFile(path + ".damaged-1", "an earlier casualty");

    auto prefs = open();
    EXPECT_TRUE(prefs->entries().empty());
    EXPECT_EQ(readFile(path + ".damaged-1"), "an earlier casualty");
    EXPECT_EQ(readFile(path + ".damaged-2"), "garbage");
    EXPECT_TRUE(fs::exists(path + ".prev.damaged-1"));
    EXPECT_TRUE(logged(LogLevel::Error, "kept aside as " + path + ".damaged-2"));
    EXPECT_TRUE(logged(LogLevel::Error, "kept aside as " + path + ".prev.damaged-1"));
}

TEST_F(FilePreferencesTest, FailingDiskKeepsTheOldCopyAndTheNextSaveWritesEverything) {
    struct Case {
        Fault fault;
        const char* step;
        const char* onDisk;
    };
    // A failed write or first rename leaves the live file alone. When only the folder sync fails,
    // both renames are done, so the new values are already readable although the save is reported
    // as failed.
    for (Case c : {Case{Fault::Write, "writing the new copy", "old"},
                   Case{Fault::Rename, "keeping the previous copy", "old"},
                   Case{Fault::SyncFolder, "flushing the folder", "failed"}}) {
        SCOPED_TRACE(c.step);
        log.clear();
        saveGeneration("old", 1);
        FaultyFileSystem faulty;
        auto prefs = open(SaveMode::Background, &faulty);
        prefs->setString("scene", "failed");
        prefs->setString("only in the failed save", "x");
        // The writer thread reads this plain field, so it is set before save hands over work and
        // reset only after waitUntilSaved has returned.
        faulty.failing = c.fault;
        prefs->save();
        EXPECT_FALSE(prefs->waitUntilSaved());
        EXPECT_EQ(prefs->savedGeneration(), 0u);
        EXPECT_TRUE(logged(LogLevel::Error, std::string("could not save ") + path + " (" + c.step +
                                                ": No space left on device)"));
        EXPECT_EQ(sceneOnDisk(), c.onDisk);
        EXPECT_FALSE(fs::exists(path + ".tmp"));

        faulty.failing = Fault::None;
        prefs->setInt("count", 2);
        prefs->save();
        EXPECT_TRUE(prefs->waitUntilSaved());
        Log quiet;
        FilePreferences reloaded(path, quiet, SaveMode::Synchronous);
        // The key set before the failed save is written by the next one without being set again.
        // "count" stays second because it was loaded from the old file, and the new key follows
        // it.
        EXPECT_EQ(reloaded.entries(),
                  (PrefEntries{{"scene", "failed"}, {"count", 2}, {"only in the failed save", "x"}}));
        prefs.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(FilePreferencesTest, BackgroundSavesCoalesceAndTheNewestReachesTheDisk) {
    FaultyFileSystem faulty;
    auto prefs = open(SaveMode::Background, &faulty);
    faulty.holdWrites();
    prefs->setString("scene", "first");
    prefs->save();
    // Waiting here makes sure the writer has already taken "first". Otherwise the later saves
    // could replace it before any write began, and the count of two writes below would not hold.
    faulty.waitUntilParked();
    // The writer is stuck inside the first write; these saves must not wait.
    for (const char* scene : {"second", "third", "fourth"}) {
        prefs->setString("scene", scene);
        prefs->save();
    }
    EXPECT_EQ(prefs->requestedGeneration(), 4u);
    EXPECT_EQ(prefs->savedGeneration(), 0u);
    // Values changed after a save belong to the next one, not the snapshot.
    prefs->setString("scene", "unsaved");
    faulty.releaseWrites();
    EXPECT_TRUE(prefs->waitUntilSaved());
    EXPECT_EQ(prefs->savedGeneration(), 4u);
    // One write for "first" and one for "fourth": the second and third snapshots were replaced
    // while the writer was held.
    EXPECT_EQ(faulty.writes(), 2);
    EXPECT_EQ(sceneOnDisk(), "fourth");
}

TEST_F(FilePreferencesTest, DestructionWritesTheLastSnapshotFirst) {
    {
        // Nothing waits for the writer here, so the store's destructor alone must get the last of
        // the 50 snapshots, count 49, onto the disk.
        auto prefs = open(SaveMode::Background);
        for (int i = 0; i < 50; ++i) {
            prefs->setInt("count", i);
            prefs->save();
        }
    }
    Log quiet;
    FilePreferences prefs(path, quiet);
    EXPECT_EQ(prefs.getInt("count"), 49);
}

TEST_F(FilePreferencesTest, AReadErrorLeavesTheSavedGameInPlaceUntilItCanBeRead) {
    saveGeneration("old", 1);
    saveGeneration("new", 2);
    std::string saved = readFile(path);
    FaultyFileSystem faulty;
    // Set before the store opens, so its first read already fails. The fault hits every existing
    // file, so ".prev" cannot stand in and the store starts empty.
    faulty.failing = Fault::Read;
    auto prefs = open(SaveMode::Background, &faulty);
    EXPECT_TRUE(prefs->unreadable());
    EXPECT_TRUE(prefs->entries().empty());
    EXPECT_TRUE(logged(LogLevel::Error, "cannot read " + path));
    EXPECT_FALSE(prefs->retryRead());
    EXPECT_EQ(readFile(path), saved);
    // A file that cannot be read is not taken for a damaged one: it keeps its name and its bytes.
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));

    faulty.failing = Fault::None;
    EXPECT_TRUE(prefs->retryRead());
    EXPECT_FALSE(prefs->unreadable());
    EXPECT_EQ(prefs->getString("scene"), "new");
    prefs->setInt("count", 3);
    prefs->save();
    EXPECT_TRUE(prefs->waitUntilSaved());
    // The save moved the live file, untouched through the failed reads, to ".prev" in place of the
    // older generation.
    EXPECT_EQ(readFile(path + ".prev"), saved);
}

TEST_F(FilePreferencesTest, AReadErrorOnTheLiveCopyLoadsAReadablePreviousOne) {
    saveGeneration("old", 1);
    saveGeneration("new", 2);
    // Fails reads of the one path in `live` and passes the others on, so ".prev" stays readable.
    // The path must be set before the store is opened.
    struct LiveUnreadable : FaultyFileSystem {
        std::string live;
        engine::ReadResult read(const std::string& p, std::string& contents, std::string& error) override {
            if (p == live) {
                error = "Permission denied";
                return engine::ReadResult::Failed;
            }
            return FaultyFileSystem::read(p, contents, error);
        }
    } faulty;
    faulty.live = path;
    std::string saved = readFile(path);
    auto prefs = open(SaveMode::Synchronous, &faulty);
    // The store can hold values and still be unreadable: the flag is about the live file, not
    // about whether anything was loaded.
    EXPECT_TRUE(prefs->unreadable());
    EXPECT_EQ(prefs->getString("scene"), "old");
    // Playing on without it: the unread copy is moved, byte for byte, never written over.
    prefs->setString("scene", "played on");
    prefs->save();
    EXPECT_FALSE(prefs->unreadable());
    EXPECT_EQ(readFile(path + ".unread-1"), saved);
    EXPECT_EQ(sceneOnDisk(), "played on");
}

// A file whose checksum holds, with `value` under "se" between sound keys.
std::string fileWithSe(const std::string& value) {
    // The value is pasted in as raw JSON text, so a case can hold what the store would not write
    // itself, such as a number beyond int.
    std::string body = "{\"presentScene\":\"naka1\",\"se\":" + value + ",\"bgm\":1}";
    char header[64];
    std::snprintf(header, sizeof header, "escape-prefs 1 %zu %08x\n", body.size(), static_cast<unsigned>(crc32(body)));
    return header + body;
}

TEST_F(FilePreferencesTest, OneValueOfTheWrongKindLeavesEveryOtherKeyAndKeepsTheOriginal) {
    struct Case {
        const char* stored;
        bool kept;
        int loaded;
    };
    // A value that is not an integer is dropped and its key with it. An integer out of range is
    // kept at the nearest limit: 2147483648 is one above INT_MAX and loads as INT_MAX. 1e400 is
    // too large even for a double and is still clamped.
    for (Case c : {Case{"1.5", false, 0}, Case{"true", false, 0}, Case{"null", false, 0}, Case{"[1]", false, 0},
                   Case{"{}", false, 0}, Case{"\"\xFF\"", false, 0}, Case{"1e400", true, INT_MAX},
                   Case{"-1e400", true, INT_MIN}, Case{"2147483648", true, INT_MAX},
                   Case{"-2147483649", true, INT_MIN}, Case{"99999999999999999999", true, INT_MAX}}) {
        SCOPED_TRACE(c.stored);
        log.clear();
        std::string file = fileWithSe(c.stored);
        writeFile(path, file);
        auto prefs = open();
        EXPECT_EQ(prefs->getString("presentScene"), "naka1");
        EXPECT_EQ(prefs->getInt("bgm"), 1);
        EXPECT_EQ(prefs->hasKey("se"), c.kept);
        if (c.kept) {
            EXPECT_EQ(prefs->getInt("se"), c.loaded);
        }
        EXPECT_TRUE(logged(LogLevel::Error, "key \"se\" holds "));
        EXPECT_EQ(readFile(path + ".damaged-1"), file);
        // Loading leaves the original in place as well as copying it aside; nothing has been saved
        // yet.
        EXPECT_EQ(readFile(path), file);
        prefs.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(FilePreferencesTest, AFailedBackgroundSaveIsReportedAtTheNextPollAndClearedByAGoodOne) {
    FaultyFileSystem faulty;
    auto prefs = open(SaveMode::Background, &faulty);
    faulty.failing = Fault::Write;
    prefs->setString("scene", "full disk");
    prefs->save();
    // The frame loop polls; the failure shows without another save.
    for (int i = 0; i < 2000 && !logged(LogLevel::Error, "could not save"); ++i) {
        prefs->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(logged(LogLevel::Error, "could not save"));
    EXPECT_TRUE(prefs->saveFailing());
    faulty.failing = Fault::None;
    // No value has changed since the failed save, yet saving again must write and clear the
    // failure.
    prefs->save();
    EXPECT_TRUE(prefs->waitUntilSaved());
    EXPECT_FALSE(prefs->saveFailing());
}

}  // namespace
