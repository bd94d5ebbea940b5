// The game in the browser: the shared session driven by the page. The page
// (game.js) calls these exported functions: start once, then a frame with
// the real time elapsed whenever the pacing says so, and taps in canvas
// units. A frame returns the display list as JSON when it changed.
#include <emscripten.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "engine/ui/HitTest.h"
#include "frontends/common/DisplayListJson.h"
#include "frontends/common/FramePacer.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/GlyphWidths.h"
#include "frontends/common/SaveNotice.h"
#include "frontends/common/ScreenJson.h"
#include "frontends/common/SlotPreferences.h"
#include "frontends/web/LocalStorageSlot.h"
#include "frontends/web/WebAudio.h"

namespace {

const char* const kSaveKey = "escape-game/save";

EM_JS(float, jsMeasureCharacter, (const char* character, float size), {
    return Module.escapeMeasure(UTF8ToString(character), size);
});
EM_JS(void, jsOpenUrl, (const char* url), { Module.escapeOpen(UTF8ToString(url)); });
EM_JS(void, jsLogLine, (int error, const char* text), {
    (error ? console.error : console.log)("escape: " + UTF8ToString(text));
});

// The engine log goes to the browser console as well.
class ConsoleEcho : public std::streambuf {
protected:
    int overflow(int c) override {
        if (c == '\n') {
            jsLogLine(line_.rfind("[error]", 0) == 0 ? 1 : 0, line_.c_str());
            line_.clear();
        } else if (c != EOF) {
            line_ += static_cast<char>(c);
        }
        return c;
    }

private:
    std::string line_;
};

struct WebGame {
    ConsoleEcho echoBuffer;
    std::ostream echo{&echoBuffer};
    frontend::GameSession session;
    frontend::GlyphWidths widths{[](const std::string& c) {
        return jsMeasureCharacter(c.c_str(), frontend::GlyphWidths::kReferenceSize);
    }};
    // Kept for the page's life, so that labels keep their lines between frames.
    engine::TextLayout text{widths.measure()};
    frontend::FramePacer pacer;
    std::string json, answer;
};

std::unique_ptr<WebGame> game;

}  // namespace

extern "C" {

// 0 when the game runs; otherwise the page shows escape_error().
EMSCRIPTEN_KEEPALIVE int escape_start(const char* language) {
    game = std::make_unique<WebGame>();
    frontend::SessionOptions options;
    options.language = language;
    options.logEcho = &game->echo;
    options.storage = [](engine::Log& log, frontend::Storage& out, std::string&) {
        out.prefs = std::make_unique<frontend::SlotPreferences>(std::make_unique<web::LocalStorageSlot>(kSaveKey), log);
        return true;
    };
    options.audio = [](const engine::ResourceIndex& resources, engine::Log& log) {
        return std::make_unique<web::WebAudio>(resources, log);
    };
    options.launcher = [](const std::string& url) { jsOpenUrl(url.c_str()); };
    std::string error;
    if (!game->session.open(options, error)) {
        game->answer = error;
        return 1;
    }
    if (!game->session.boot("splash")) {
        game->answer = "the top-level scene \"splash\" cannot be started";
        return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* escape_error() { return game ? game->answer.c_str() : ""; }

// The display list as JSON when it changed since the last frame, else null.
EMSCRIPTEN_KEEPALIVE const char* escape_frame(double elapsedSeconds) {
    engine::World& world = game->session.world();
    world.step(game->pacer.stepFor(elapsedSeconds));
    engine::DisplayList list = engine::buildDisplayList(world, game->session.pictures(), game->text);
    frontend::addSaveNotice(list, world);
    if (!game->pacer.frameDrawn(list)) return nullptr;
    game->json = frontend::displayListJson(list);
    return game->json.c_str();
}

// Seconds the page may wait before the next frame when no input comes;
// Infinity while the game is still and nothing is due.
EMSCRIPTEN_KEEPALIVE double escape_wait_seconds() { return game->pacer.waitSeconds(game->session.world()); }

EMSCRIPTEN_KEEPALIVE void escape_tap(float x, float y) { game->session.world().queueTap(x, y); }

// The page is being hidden or closed: the saved game goes to storage now.
EMSCRIPTEN_KEEPALIVE void escape_save() { game->session.flush(); }

EMSCRIPTEN_KEEPALIVE void escape_set_online(int online) { game->session.platform().setNetworkReachable(online != 0); }

EMSCRIPTEN_KEEPALIVE const char* escape_game_scene() {
    game->answer = game->session.gameScene();
    return game->answer.c_str();
}

// The screen as the text front end tells it, as JSON (ScreenJson.h): the
// page mirrors it in the document for screen readers.
EMSCRIPTEN_KEEPALIVE const char* escape_screen() {
    engine::World& world = game->session.world();
    game->answer = frontend::screenJson(frontend::describeScreen(game->session), world.locale().japanese());
    return game->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* escape_top_scene() { return game->session.world().sceneName().c_str(); }

// "x y" of a canvas point where a tap reaches the named object's control, or
// "" when it cannot be tapped (hidden, covered): lets a test tap like a finger.
EMSCRIPTEN_KEEPALIVE const char* escape_tap_point(const char* name) {
    game->answer.clear();
    engine::World& world = game->session.world();
    if (auto object = world.find(name))
        if (auto point = engine::tapPointFor(world, *object))
            game->answer = std::to_string(point->x) + " " + std::to_string(point->y);
    return game->answer.c_str();
}

}  // extern "C"
