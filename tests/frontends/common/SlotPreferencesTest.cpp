// The browser's saved game: the whole store as one value, a damaged value
// kept aside, a refused write reported and the last good value kept.
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "frontends/common/SlotPreferences.h"

namespace {

struct Storage {
    std::optional<std::string> value, aside;
    bool refuse = false;
};

class FakeSlot : public frontend::TextSlot {
public:
    explicit FakeSlot(Storage& s) : s_(s) {}
    std::optional<std::string> read() override { return s_.value; }
    bool write(const std::string& value, std::string& error) override {
        if (s_.refuse) {
            error = "quota exceeded";
            return false;
        }
        s_.value = value;
        return true;
    }
    bool keepAside(const std::string& value, std::string& where, std::string&) override {
        s_.aside = value;
        where = "save.damaged";
        return true;
    }

private:
    Storage& s_;
};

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
    for (std::string damaged : {good.substr(0, good.size() - 3), std::string("{}"), std::string("")}) {
        SCOPED_TRACE(damaged);
        s.value = damaged;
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
    EXPECT_EQ(open(s, log)->getString("presentScene"), "naka1");
}

}  // namespace
