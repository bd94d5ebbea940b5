// The neon sign of cube3_5 flashes on a timer for as long as the scene
// shows: scenery, not a state's pending event nor part of what it shows, as
// long as nothing in it takes or blocks taps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "authoring/CliSession.h"
#include "authoring/ExploreActions.h"
#include "authoring/ExploreState.h"
#include "engine/runtime/World.h"
#include "frontends/common/CommandLanguage.h"
#include "frontends/common/DebugCommands.h"

namespace {

TEST(Scenery, AFlashingSignIsNoEventAndNoPartOfTheStateUntilItTakesTaps) {
    authoring::SessionOptions options;
    options.language = "en";
    authoring::Session session;
    std::string error;
    ASSERT_TRUE(session.open(options, error)) << error;
    ASSERT_TRUE(session.boot("main"));
    std::ostringstream out;
    ASSERT_TRUE(frontend::runDebugCommand(session, frontend::splitCommand("goto cube3_5"), out, error)) << error;
    session.advance(1);
    engine::World& world = session.world();
    ASSERT_GT(world.scheduler().pending(), 0u) << "the sign's timer runs";
    EXPECT_EQ(authoring::pendingEvents(world), 0);
    EXPECT_EQ(authoring::timedComponents(world), "");
    const std::uint64_t dark = authoring::stateFingerprint(session);
    session.advance(2.1);  // lit for 0.2 s every 3 s
    engine::Ref<engine::SceneObject> sign = world.find("flash");
    ASSERT_TRUE(sign && sign->activeInHierarchy()) << "the sign is lit";
    EXPECT_EQ(authoring::stateFingerprint(session), dark);

    // A sign that takes taps is part of the game: its timer and its light count.
    world.addComponent(*sign, "Button");
    EXPECT_GT(authoring::pendingEvents(world), 0);
    EXPECT_NE(authoring::timedComponents(world), "");
}

}  // namespace
