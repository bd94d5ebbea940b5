// The browser's saved game: the whole store as one value, a damaged value
// kept aside, a refused write reported and the last good value kept.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "frontends/common/SlotPreferences.h"
#include "engine/services/prefs/PrefsFile.h"

namespace {

// A plain struct stands for the browser's storage and outlives the stores opened on it, so a test
// can save with one store and read back with another, as after a page reload. The fake slot turns
// its flags into failed reads and writes, and the tests flip them between calls. What a store
// holds in memory and what the storage holds can therefore differ, and the tests check both.
struct Storage {
    // No value means nothing was ever saved. An empty string is a saved value, and a damaged one.
    std::optional<std::string> value, aside;
    bool refuse = false, refuseReading = false;
};

class FakeSlot : public frontend::TextSlot {
public:
    explicit FakeSlot(Storage& s) : s_(s) {}
    // Missing and Failed must stay apart: after Missing the store may write freely, after Failed
    // there may be a saved game it has not seen.
    engine::ReadResult read(std::string& value, std::string& error) override {
        if (s_.refuseReading) {
            error = "SecurityError";
            return engine::ReadResult::Failed;
        }
        if (!s_.value) return engine::ReadResult::Missing;
        value = *s_.value;
        return engine::ReadResult::Ok;
    }
    // A refusal leaves the stored value untouched, so the last good save can still be read.
    bool write(const std::string& value, std::string& error) override {
        if (s_.refuse) {
            error = "quota exceeded";
            return false;
        }
        s_.value = value;
        return true;
    }
    // Succeeds even while writes are refused, and holds only the latest copy. The name it gives
    // turns up in the log line.
    bool keepAside(const std::string& value, std::string& where, std::string&) override {
        s_.aside = value;
        where = "save.damaged";
        return true;
    }

private:
    Storage& s_;
};

// The store owns its slot, but the slot only refers to the storage, which must outlive it.
std::unique_ptr<frontend::SlotPreferences> open(Storage& s, engine::Log& log) {
    return std::make_unique<frontend::SlotPreferences>(std::make_unique<FakeSlot>(s), log);
}

TEST(SlotPreferences, ASavedStoreComesBackInItsOrder) {
    Storage s;
    engine::Log log;
    auto first = open(s, log);
    EXPECT_FALSE(first->hasKey("presentScene"));
    first->setString("presentScene", "naka1");
    first->setInt("se", 0);
    first->save();
    auto second = open(s, log);
    EXPECT_EQ(second->getString("presentScene"), "naka1");
    // The default of -1 differs from the saved 0, so a lost key could not pass for a saved one.
    EXPECT_EQ(second->getInt("se", -1), 0);
    EXPECT_EQ(second->entries().front().first, "presentScene");
    EXPECT_TRUE(log.lines().empty());
}

TEST(SlotPreferences, ADamagedValueIsKeptAsideAndTheGameStartsWithoutIt) {
    Storage s;
    engine::Log log;
    auto first = open(s, log);
    first->setString("presentScene", "naka1");
    first->save();
    std::string good = *s.value;
    // A value cut short by three bytes, one without the header line, and an empty one.
    for (std::string damaged : {good.substr(0, good.size() - 3), std::string("{}"), std::string("")}) {
        SCOPED_TRACE(damaged);
        s.value = damaged;
        // Cleared so that the count below covers this opening alone.
        log.clear();
        auto store = open(s, log);
        EXPECT_FALSE(store->hasKey("presentScene"));
        EXPECT_EQ(s.aside, damaged);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("damaged"), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find("save.damaged"), std::string::npos);
    }
}

TEST(SlotPreferences, ARefusedWriteIsLoggedAndKeepsTheLastSave) {
    Storage s;
    engine::Log log;
    auto store = open(s, log);
    store->setString("presentScene", "naka1");
    store->save();
    store->setString("presentScene", "naka2");
    s.refuse = true;
    store->save();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "preferences: could not save the game (quota exceeded); the last saved copy is kept");
    // A fresh store reads the storage, so it finds naka1 although the first still holds naka2 in
    // memory.
    EXPECT_EQ(open(s, log)->getString("presentScene"), "naka1");
}

TEST(SlotPreferences, AStorageThatCannotBeReadIsNeverWrittenOverAndLoadsOnRetry) {
    Storage s;
    engine::Log log;
    {
        auto first = open(s, log);
        first->setString("presentScene", "naka1");
        first->save();
    }
    std::string saved = *s.value;
    s.refuseReading = true;
    auto store = open(s, log);
    EXPECT_TRUE(store->unreadable());
    EXPECT_FALSE(store->hasKey("presentScene"));
    EXPECT_FALSE(store->retryRead());
    // The store is empty here, so writing it would wipe out the saved game. The save is held back
    // and counts as failing.
    store->save();
    EXPECT_EQ(*s.value, saved);
    EXPECT_TRUE(store->saveFailing());

    s.refuseReading = false;
    EXPECT_TRUE(store->retryRead());
    EXPECT_FALSE(store->unreadable());
    EXPECT_EQ(store->getString("presentScene"), "naka1");
    // Once the value has been read, saving works again and clears the failing state.
    store->save();
    EXPECT_FALSE(store->saveFailing());
}

TEST(SlotPreferences, PlayingOnWithoutTheUnreadValueKeepsACopyOfItFirst) {
    Storage s;
    engine::Log log;
    {
        auto first = open(s, log);
        first->setString("presentScene", "naka1");
        first->save();
    }
    std::string saved = *s.value;
    s.refuseReading = true;
    auto store = open(s, log);
    // Readable again, but only after the store opened without the value. The save can now fetch
    // the old value and set it aside before writing its own.
    s.refuseReading = false;
    store->setString("presentScene", "room1");
    store->save();
    EXPECT_EQ(s.aside, saved);
    EXPECT_EQ(open(s, log)->getString("presentScene"), "room1");
}

TEST(SlotPreferences, OneBadValueLeavesTheOtherKeysAndKeepsTheOriginal) {
    Storage s;
    engine::Log log;
    std::string body = R"({"presentScene":"naka1","se":true,"bgm":1})";
    char header[64];
    // The header gives the body's length in bytes and its CRC-32 as eight hex digits. Both must
    // match, or the whole value would count as damaged instead of one key.
    std::snprintf(header, sizeof header, "escape-prefs 1 %zu %08x\n", body.size(),
                  static_cast<unsigned>(engine::crc32(body)));
    s.value = header + body;
    auto store = open(s, log);
    EXPECT_EQ(store->entries(), (engine::PrefEntries{{"presentScene", "naka1"}, {"bgm", 1}}));
    // The copy is the whole value, header included, so the dropped key can still be found in it.
    EXPECT_EQ(s.aside, s.value);
    EXPECT_TRUE(log.contains("preferences: the saved game: key \"se\" holds true, neither a text nor an integer; left out"));
}

}  // namespace
