// The text screen as the browser page's mirror reads it, on the splash of
// the fixture pack: the language, the scene's name, the texts and each
// control with its name, object and the canvas point a tap reaches it at.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/ScreenJson.h"
#include "tests/support/FixtureSession.h"

namespace {

nlohmann::json splashScreen(const std::string& language) {
    frontend::GameSession session;
    EXPECT_TRUE(testing_support::openSession(session, std::string(ESCAPE_FIXTURES) + "/cli", "splash", language));
    return nlohmann::json::parse(
        frontend::screenJson(frontend::describeScreen(session), session.world().locale().japanese()));
}

TEST(ScreenJson, TellsTheMirrorTheLanguageTextsAndControlsWithTheirTapPoints) {
    nlohmann::json en = splashScreen("en");
    EXPECT_EQ(en["language"], "en");
    EXPECT_EQ(en["scene"], "splash");
    EXPECT_EQ(en["title"], "Welcome.");
    EXPECT_EQ(en["texts"], nlohmann::json::array({"Welcome."}));
    EXPECT_EQ(en["pictures"], nlohmann::json::array({"Escape"}));
    EXPECT_EQ(en["message"], "");
    EXPECT_EQ(en["happening"], false);
    ASSERT_EQ(en["controls"].size(), 1u);
    const nlohmann::json& start = en["controls"][0];
    EXPECT_EQ(start["name"], "Start");
    EXPECT_EQ(start["object"], "splash/start");
    EXPECT_TRUE(start["x"].is_number() && start["y"].is_number());

    nlohmann::json ja = splashScreen("ja");
    EXPECT_EQ(ja["language"], "ja");
    EXPECT_EQ(ja["controls"][0]["name"], "はじめる");
}

}  // namespace
