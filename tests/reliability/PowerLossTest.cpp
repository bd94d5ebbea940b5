// Power cuts: every on-disk state a cut at any operation of a save could
// leave (unsynced operations undone as a suffix, the write under way torn)
// loads as one whole saved game, never older than the last acknowledged one.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/core/Log.h"
#include "engine/services/prefs/FilePreferences.h"
#include "tests/reliability/GameOnDisk.h"
#include "tests/reliability/Snapshots.h"

namespace reliability {
namespace {

TEST(ReliabilityPowerLoss, EveryStateACutCanLeaveLoadsOneWholeSaveNoOlderThanTheLastAcknowledged) {
    engine::PrefEntries keys;
    std::string error;
    std::vector<std::string> repairs;
    ASSERT_TRUE(engine::decodePrefsFile(realSavedGame(), keys, error, repairs)) << error;
    ASSERT_EQ(keys.size(), 83u);

    SimulatedDisk disk;
    engine::Log log;
    size_t saves = 0, states = 0;
    // A save onto an empty folder, then over one copy, then over two.
    for (int g = 1; g <= 4; ++g) {
        engine::FilePreferences prefs(kSavePath, log, engine::SaveMode::Synchronous, &disk);
        ASSERT_EQ(generationOf(prefs.entries(), keys), g - 1);
        for (const auto& [key, value] : generation(keys, g)) {
            if (std::holds_alternative<int>(value)) prefs.setInt(key, std::get<int>(value));
            else prefs.setString(key, std::get<std::string>(value));
        }
        disk.startRecording();
        prefs.save();
        ASSERT_FALSE(prefs.saveFailing());
        ++saves;
        size_t operations = disk.recorded().size();
        for (size_t cut = 0; cut <= operations; ++cut)
            for (const Folder& state : disk.statesAfterCut(cut)) {
                ++states;
                SimulatedDisk after(state);
                engine::Log quiet;
                engine::FilePreferences loaded(kSavePath, quiet, engine::SaveMode::Synchronous, &after);
                int found = generationOf(loaded.entries(), keys);
                SCOPED_TRACE("save " + std::to_string(g) + ", cut at operation " + std::to_string(cut));
                if (cut == operations) EXPECT_EQ(found, g);
                else EXPECT_TRUE(found == g - 1 || found == g) << "loaded generation " << found;
            }
    }
    std::cout << "[reliability] power loss: " << saves << " saves, " << states << " on-disk states checked\n";
}

}  // namespace
}  // namespace reliability
