// The notice drawn over the game while saving fails, in the game's language.
#include <gtest/gtest.h>

#include "engine/services/Locale.h"
#include "frontends/common/SaveNotice.h"
#include "tests/support/TestWorld.h"

namespace {

// One world goes from good saves to failing ones and back, and the notice is asked for at each
// stage. It is appended to the list it is given, so its words come last.
TEST(SaveNotice, ShowsOnTopWhileSavingFailsAndGoesWithTheNextGoodSave) {
    testing_support::TestWorld t;
    engine::World& world = t.make();
    engine::DisplayList list;
    frontend::addSaveNotice(list, world);
    EXPECT_TRUE(list.commands.empty());

    t.prefs.saveFails = true;
    frontend::addSaveNotice(list, world);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.back().text, "進行状況を保存できませんでした");
    t.locale.setLanguage(engine::Language::English);
    list.commands.clear();
    frontend::addSaveNotice(list, world);
    EXPECT_EQ(list.commands.back().text, "Progress could not be saved");

    t.prefs.saveFails = false;
    // Emptied first, since a call that adds nothing would leave the English notice in the list.
    list.commands.clear();
    frontend::addSaveNotice(list, world);
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
