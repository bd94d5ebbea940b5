// The table behind every store: values by key, keys in first-written order,
// whatever order later writes come in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services/prefs/PrefTable.h"

using namespace engine;

namespace {

using Entries = std::vector<std::pair<std::string, PrefValue>>;

// What the table must hold after `writes`: found by a plain search.
Entries expected(const Entries& writes) {
    Entries out;
    for (auto& [key, value] : writes) {
        // A repeated key overwrites its value where it stands, so its place stays that of the
        // first write: a=1, b=2, a=3 gives a=3, b=2.
        auto it = out.begin();
        while (it != out.end() && it->first != key) ++it;
        if (it == out.end()) out.emplace_back(key, value);
        else it->second = value;
    }
    return out;
}

TEST(PrefTable, RewritesInAnyOrderKeepTheFirstOrderAndTheLastValues) {
    const Entries save = {{"status0", "got"}, {"status1", ""}, {"positions0", 3}, {"presentScene", "naka1"}};
    struct Case {
        const char* name;
        Entries writes;
    };
    // Each list of writes follows the four keys of `save`. In the case with one key twice, status1
    // takes "a" and then "b", and the table ends as status0 "c", status1 "b", positions0 7,
    // presentScene "naka1".
    const Case cases[] = {
        {"the same keys again in the same order", {{"status0", "used"}, {"status1", "got"}, {"positions0", 4},
                                                   {"presentScene", "tou1"}}},
        {"backwards", {{"presentScene", "tou2"}, {"positions0", 5}, {"status1", "used"}, {"status0", ""}}},
        {"a new key among the old ones", {{"status0", "x"}, {"jpn", 1}, {"status1", "y"}, {"positions0", 6}}},
        {"one key twice, then the next", {{"status1", "a"}, {"status1", "b"}, {"positions0", 7}, {"status0", "c"}}},
        {"another kind of value", {{"positions0", "three"}, {"presentScene", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefTable table;
        // `all` records the full history, the first save included, so that `expected` can work out
        // the order from the very first write of a key.
        Entries all = save;
        for (auto& [key, value] : save) table.set(key, value);
        for (auto& [key, value] : c.writes) {
            table.set(key, value);
            all.emplace_back(key, value);
        }
        EXPECT_EQ(table.entries(), expected(all));
        // Comparing the entries proves order and values; this loop proves that lookup by key
        // agrees with them. The ASSERT comes first because the next line dereferences the pointer.
        for (auto& [key, value] : expected(all)) {
            ASSERT_NE(table.find(key), nullptr) << key;
            EXPECT_EQ(*table.find(key), value) << key;
        }
    }
}

TEST(PrefTable, ClearedTableStartsItsOrderAfresh) {
    PrefTable table;
    table.set("a", 1);
    table.set("b", 2);
    table.clear();
    // The keys return in the opposite order: had `clear` kept the old places, "a" would still come
    // first.
    table.set("b", 3);
    table.set("a", 4);
    EXPECT_EQ(table.entries(), (Entries{{"b", 3}, {"a", 4}}));
    EXPECT_EQ(table.find("c"), nullptr);
}

}  // namespace
