// I/O errors at every operation of a save and of a load, once and from that
// operation on: the game goes on, the failure is reported, nothing good is
// lost or written over, and a read error is never taken for damage.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/runtime/World.h"
#include "engine/core/Log.h"
#include "engine/ui/HitTest.h"
#include "engine/services/prefs/FilePreferences.h"
#include "tests/reliability/GameOnDisk.h"
#include "tests/reliability/Snapshots.h"

namespace reliability {
namespace {

const char* const kErrors[] = {"No space left on device", "Input/output error", "Disk quota exceeded",
                               "Read-only file system", "Permission denied"};

// The entries of a real save serve as the pattern for numbered generations. Each save under test
// writes another generation, so the number read back tells which save a file holds.
struct ReliabilityIoErrors : ::testing::Test {
    void SetUp() override {
        std::string error;
        std::vector<std::string> repairs;
        ASSERT_TRUE(engine::decodePrefsFile(realSavedGame(), keys, error, repairs)) << error;
    }
    // Sets the values of generation g by their stored type. Nothing is saved until the caller asks
    // for it.
    void store(engine::FilePreferences& prefs, int g) {
        for (const auto& [key, value] : generation(keys, g)) {
            if (std::holds_alternative<int>(value)) prefs.setInt(key, std::get<int>(value));
            else prefs.setString(key, std::get<std::string>(value));
        }
    }
    // Two good saves, generations 1 and 2.
    Folder twoSaves() {
        SimulatedDisk disk;
        engine::Log quiet;
        // Opens the preferences anew for each generation, as two runs of the game would.
        // Afterwards the live file holds generation 2 and the previous copy generation 1.
        for (int g = 1; g <= 2; ++g) {
            engine::FilePreferences prefs(kSavePath, quiet, engine::SaveMode::Synchronous, &disk);
            store(prefs, g);
            prefs.save();
        }
        return disk.files();
    }
    // Answers what a fresh start would load from these files. It works on a disk of its own, so
    // whatever the load does leaves the caller's files alone; 0 stands for no saved generation.
    int generationOn(const Folder& files) {
        SimulatedDisk disk(files);
        engine::Log quiet;
        engine::FilePreferences prefs(kSavePath, quiet, engine::SaveMode::Synchronous, &disk);
        return generationOf(prefs.entries(), keys);
    }
    engine::PrefEntries keys;
};

TEST_F(ReliabilityIoErrors, AFailingSaveIsReportedKeepsTheLastGoodCopyAndTheNextGoodSaveWritesAll) {
    const Folder start = twoSaves();
    size_t operations = 0;
    {
        SimulatedDisk disk(start);
        engine::Log quiet;
        engine::FilePreferences prefs(kSavePath, quiet, engine::SaveMode::Synchronous, &disk);
        // Recording starts after the load, so only the operations of the save are counted. The
        // cases below start it at the same point, which makes their index mean the same operation.
        disk.startRecording();
        prefs.save();
        operations = disk.operationCount();
    }
    size_t cases = 0;
    // Each operation is tried with five errors, once and lasting: a save of 6 operations would
    // give 60 cases.
    for (size_t at = 0; at < operations; ++at)
        for (const char* error : kErrors)
            for (bool persistent : {false, true}) {
                SCOPED_TRACE(std::string(error) + " at operation " + std::to_string(at) +
                             (persistent ? " and after" : " once"));
                ++cases;
                SimulatedDisk disk(start);
                engine::Log log;
                engine::FilePreferences prefs(kSavePath, log, engine::SaveMode::Synchronous, &disk);
                disk.startRecording();
                // Set after the preferences have loaded, so the error hits the save and not the
                // read before it.
                disk.failAt(at, error, persistent);
                store(prefs, 3);
                prefs.save();
                EXPECT_TRUE(prefs.saveFailing());
                bool reported = false;
                for (auto& line : log.lines())
                    reported = reported || line.text.find(std::string("could not save")) != std::string::npos;
                EXPECT_TRUE(reported);
                // Only a failed folder sync leaves the new copy (which may not survive a power cut).
                int onDisk = generationOn(disk.files());
                // Generation 1 or 0 here would mean that the failed save had cost the last good
                // copy.
                EXPECT_TRUE(onDisk == 2 || onDisk == 3) << onDisk;

                // A single error is used up by now, so this save must succeed and clear the
                // failing state. A lasting one fails it as well, and the file stays at 2 or 3.
                store(prefs, 4);
                prefs.save();
                EXPECT_EQ(prefs.saveFailing(), persistent);
                onDisk = generationOn(disk.files());
                if (persistent) {
                    EXPECT_TRUE(onDisk == 2 || onDisk == 3) << onDisk;
                } else {
                    EXPECT_EQ(onDisk, 4);
                }
            }
    std::cout << "[reliability] write errors: " << cases << " cases over " << operations
              << " operations of a save\n";
}

TEST_F(ReliabilityIoErrors, AFailingReadLeavesEveryFileAsItIsAndLoadsOnceItReads) {
    const Folder start = twoSaves();
    size_t cases = 0;
    // Read 0 is the live file and read 1 the previous copy, which is read only when the live one
    // cannot be used.
    for (size_t at = 0; at < 2; ++at)
        for (const char* error : {"Input/output error", "Permission denied"})
            for (bool persistent : {false, true}) {
                SCOPED_TRACE(std::string(error) + " at read " + std::to_string(at) +
                             (persistent ? " and after" : " once"));
                ++cases;
                SimulatedDisk disk(start);
                // Must come before the preferences are constructed, since the constructor does the
                // reading.
                disk.failAt(at, error, persistent);
                engine::Log log;
                engine::FilePreferences prefs(kSavePath, log, engine::SaveMode::Synchronous, &disk);
                // A read error says nothing about the contents, so no file may be set aside,
                // replaced or written.
                EXPECT_EQ(disk.files(), start);
                int loaded = generationOf(prefs.entries(), keys);
                if (at == 1) {
                    // The live copy read fine; the previous one was never needed.
                    EXPECT_FALSE(prefs.unreadable());
                    EXPECT_EQ(loaded, 2);
                    continue;
                }
                EXPECT_TRUE(prefs.unreadable());
                // The previous copy stands in while it can be read.
                EXPECT_EQ(loaded, persistent ? 0 : 1);
                EXPECT_EQ(prefs.retryRead(), !persistent);
                EXPECT_EQ(disk.files(), start);
                if (!persistent) {
                    EXPECT_EQ(generationOf(prefs.entries(), keys), 2);
                }
                disk.stopFailing();
                // After a single error this is a second retry on preferences that have already
                // recovered; it must still report success and keep generation 2.
                EXPECT_TRUE(prefs.retryRead());
                EXPECT_EQ(generationOf(prefs.entries(), keys), 2);
            }
    std::cout << "[reliability] read errors: " << cases << " cases\n";
}

// On the real title screen: the player is told, the retry loads the saved
// game once it reads, and Continue resumes it.
TEST_F(ReliabilityIoErrors, TheTitleTellsOfAnUnreadableSavedGameAndContinuesAfterARetry) {
    // There is no previous copy on this disk, so nothing can stand in for the unreadable file.
    SimulatedDisk disk(Folder{{kSavePath, realSavedGame()}});
    const Folder saved = disk.files();
    // Lasting from the first operation on, so the title is reached with the saved game still
    // unread.
    disk.failAt(0, "Input/output error", true);
    std::string error;
    auto game = openGame(disk, "title", error);
    ASSERT_TRUE(game) << error;
    engine::World& world = game->world();
    for (int i = 0; i < 600 && game->fading(); ++i) game->frame();
    EXPECT_TRUE(world.find("ReadError"));
    // Continue is withheld while the game is unread, even though the file exists.
    EXPECT_FALSE(world.find("ContinueBtn"));

    disk.stopFailing();
    auto retry = world.find("Retry");
    ASSERT_TRUE(retry);
    auto point = engine::tapPointFor(world, *retry);
    ASSERT_TRUE(point);
    world.queueTap(point->x, point->y);
    // The queued tap is handled in this frame, and the retry with it: the message is gone right
    // afterwards.
    game->frame();
    EXPECT_FALSE(world.find("ReadError"));
    // Neither the failed load nor the retry may have written to the disk.
    EXPECT_EQ(disk.files(), saved);
    ASSERT_TRUE(enterGame(*game));
    // The scene realSavedGame moved to. A new game would show "room1", so this proves that the
    // saved one was resumed.
    EXPECT_EQ(game->gameScene(), "naka1");
}

}  // namespace
}  // namespace reliability
