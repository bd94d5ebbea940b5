// The desktop's debug console without a display: keys open it, a typed line
// runs, every key is the console's while it is open, and the overlay is
// drawn over the game at a phone's width.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontends/common/DebugConsole.h"
#include "frontends/common/GameSession.h"
#include "frontends/desktop/ConsoleKeys.h"
#include "frontends/desktop/Offscreen.h"
#include "tests/support/FixtureSession.h"

namespace {

// Everything but the type and the key symbol stays zero, so the event reads as a first press with
// no modifier held.
SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// SDL keeps the text in a small fixed array inside the event. SDL_strlcpy cuts a longer string to
// fit and still ends it with a zero, so the tests type in short pieces.
SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

class ConsoleKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::openSession(session, std::string(ESCAPE_FIXTURES) + "/cli/game", "main"));
        std::string error;
        // SDL's video on its offscreen driver, as the window's would be.
        canvas = desktop::OffscreenCanvas::open(390, "", session.resources(), error);
        // A machine without the offscreen driver skips the test with SDL's reason instead of
        // failing it. The test body does not run after a skip, so it may use the canvas without
        // checking it.
        if (!canvas) GTEST_SKIP() << error;
    }
    bool handle(const SDL_Event& e) { return desktop::handleConsoleKeys(console, session, e, 0); }

    frontend::GameSession session;
    frontend::DebugConsole console;
    // Declared last and so destroyed first: the canvas was opened with the session's resources and
    // must not outlive them.
    std::unique_ptr<desktop::OffscreenCanvas> canvas;
};

TEST_F(ConsoleKeys, F1OpensItATypedLineRunsAndEscapeClosesIt) {
    EXPECT_FALSE(handle(typed("g"))) << "typing reaches no console while it is closed";
    EXPECT_FALSE(handle(keyDown(SDLK_RETURN)));
    EXPECT_TRUE(handle(keyDown(desktop::kConsoleKey)));
    EXPECT_TRUE(console.isOpen());
    EXPECT_TRUE(SDL_IsTextInputActive());

    // The three pieces add up to "goto naka2". Backspace then takes off the 2 and typing 1 leaves
    // "goto naka1", so the entry shows both joining and deleting.
    for (const char* text : {"goto ", "naka", "2"}) EXPECT_TRUE(handle(typed(text)));
    EXPECT_TRUE(handle(keyDown(SDLK_BACKSPACE)));
    EXPECT_TRUE(handle(typed("1")));
    EXPECT_EQ(console.entry(), "goto naka1");
    EXPECT_TRUE(handle(keyDown(SDLK_RETURN)));
    EXPECT_EQ(session.gameScene(), "naka1");
    EXPECT_EQ(console.reply(), "done: goto naka1");

    // Return has run the line by now, so finding it in the entry again shows that it was
    // remembered.
    EXPECT_TRUE(handle(keyDown(SDLK_UP)));
    EXPECT_EQ(console.entry(), "goto naka1") << "Up brings the line back";
    EXPECT_TRUE(handle(keyDown(SDLK_a))) << "every key is the console's while it is open";
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    EXPECT_FALSE(handle(click)) << "the window refuses the taps itself";

    EXPECT_TRUE(handle(keyDown(SDLK_ESCAPE)));
    EXPECT_FALSE(console.isOpen());
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_TRUE(handle(keyDown(desktop::kConsoleKey)));
    EXPECT_TRUE(console.isOpen()) << "F1 opens it again";
    EXPECT_TRUE(handle(keyDown(desktop::kConsoleKey)));
    EXPECT_FALSE(console.isOpen()) << "and closes it";
}

TEST_F(ConsoleKeys, TheOverlayIsDrawnOverTheTopOfTheGame) {
    // The game's list is built once and copied for the overlay, so the two pictures can differ
    // only by what the console adds.
    engine::DisplayList game = engine::buildDisplayList(session.world(), session.pictures(), canvas->measure());
    SDL_Surface* plain = canvas->draw(game);
    ASSERT_NE(plain, nullptr);
    console.open();
    console.type("goto naka1");
    engine::DisplayList overlaid = game;
    console.draw(overlaid, canvas->measure(), 0);
    SDL_Surface* shown = canvas->draw(overlaid);
    ASSERT_NE(shown, nullptr);
    // The lambda below reads the pixels as 32-bit words with red, green and blue in fixed places,
    // which holds for this format only.
    ASSERT_EQ(shown->format->format, SDL_PIXELFORMAT_ARGB8888);

    auto pixel = [](SDL_Surface* s, int x, int y) {
        // The pitch is a row's length in bytes, padding included, so a quarter of it is the step
        // between rows in pixels. The mask drops alpha, and only colour is compared.
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff;
    };
    // The band holds the line in light text on dark; below it the game is as it was.
    int band = 0, light = 0, below = 0;
    for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x) {
            if (pixel(shown, x, y) == pixel(plain, x, y)) continue;
            // The top tenth may change and nothing under it: at a height of 800, rows 0 to 79
            // belong to the band and a change in row 80 fails the test.
            if (y >= shown->h / 10) ++below;
            ++band;
            Uint32 p = pixel(shown, x, y);
            // Counted among changed pixels only, so light parts of the game itself cannot pass for
            // the typed line.
            if ((p >> 16 & 0xff) > 200 && (p >> 8 & 0xff) > 200 && (p & 0xff) > 200) ++light;
        }
    EXPECT_EQ(below, 0);
    // More than twenty full rows' worth of pixels must change; at a width of 390 that is over
    // 7800.
    EXPECT_GT(band, shown->w * 20);
    EXPECT_GT(light, 50) << "the typed line is drawn";
    SDL_FreeSurface(plain);
    SDL_FreeSurface(shown);
}

}  // namespace
