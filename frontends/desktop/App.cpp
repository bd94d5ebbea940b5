// The frame loop of the window: events become taps, the clock follows real
// time, and the display list is drawn when it changes; a change of game
// scene cross-fades, and taps on the picture wait until it has. Between changes the
// loop sleeps in SDL_WaitEvent(Timeout) for as long as the frame pacer allows:
// a still game with nothing due does not wake until an event comes.
//
// The start is ordered for the first frame: the font is looked for and the
// game's content loads on threads while SDL starts; the first frame is the
// backdrop (Backdrop.h), which needs neither the font nor the art at full
// size; the font is waited for and the first whole picture follows at once;
// the sound device opens after it.
#include "frontends/desktop/App.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <iomanip>
#include <iostream>
#include <optional>
#include <ostream>

#include "frontends/common/DebugConsole.h"
#include "frontends/common/FramePacer.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/GlyphWidths.h"
#include "frontends/common/SaveFile.h"
#include "frontends/common/SaveNotice.h"
#include "frontends/common/SceneCrossFade.h"
#include "frontends/desktop/ArtPrefetch.h"
#include "frontends/desktop/Backdrop.h"
#include "frontends/desktop/ConsoleKeys.h"
#include "frontends/desktop/CrossFadeFrames.h"
#include "frontends/desktop/Process.h"
#include "frontends/desktop/Renderer.h"
#include "frontends/desktop/RendererChoice.h"
#include "frontends/desktop/SdlAudio.h"
#include "frontends/desktop/StartEnvironment.h"

namespace desktop {

namespace {

// The game's view of the window: the largest portrait window that fits the
// screen comfortably.
SDL_Window* openWindow() {
    // The height is 90% of the usable screen, held between 480 and 1280: 1000 gives 900, while
    // 1600 gives 1440 and so 1280. It stays 800 when SDL cannot tell the bounds. The width follows
    // from the proportions of the canvas.
    int h = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) h = std::clamp(int(usable.h * 0.9), 480, 1280);
    int w = int(std::lround(h * engine::kCanvasWidth / engine::kCanvasHeight));
    return SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The counter starts at an arbitrary point, so only the difference between two readings means
// something.
double secondsNow() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// `what` was shown now: a line on standard output with the seconds since the
// epoch, the clock a shell's $EPOCHREALTIME reads.
void reportShown(const char* what) {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::cout << what << " " << std::fixed << std::setprecision(6)
              << std::chrono::duration<double>(sinceEpoch).count() << std::endl;
}

// `sound` is the session's sound once it is made; its device is not open yet.
frontend::SessionOptions sessionOptions(const Options& o, frontend::GameSession& session, SdlAudio*& sound,
                                        std::ostream& err) {
    frontend::SessionOptions shared;
    shared.contentDir = o.contentDir;
    shared.language = o.language;
    if (o.echoLog) shared.logEcho = &err;
    shared.storage = frontend::saveFileStorage(o.savePath);
    shared.audio = [&sound](const engine::ResourceIndex& resources, engine::Log& log) {
        auto audio = std::make_unique<SdlAudio>(resources, log);
        sound = audio.get();
        return audio;
    };
    shared.launcher = [&session, &err](const std::string& address) {
        // A page shipped with the game (the privacy policy) lies beside the program.
        std::string url = address;
        if (url.find("://") == std::string::npos)
            if (char* base = SDL_GetBasePath()) {
                url = std::string("file://") + base + url;
                SDL_free(base);
            }
        std::string error;
        if (startProgram({"xdg-open", url}, error)) return;
        session.log().error("cannot open " + url + " in the browser: " + error);
        err << "escape-desktop: open in your browser: " << url << "\n";
    };
    return shared;
}

class Window {
public:
    // `firstPicture` runs once the first whole picture is on the screen.
    Window(frontend::GameSession& session, Renderer& renderer, SDL_Window* window, bool debugConsole,
           std::function<void()> firstPicture)
        : session_(session), renderer_(renderer), window_(window), firstPicture_(std::move(firstPicture)),
          widths_([&renderer](const std::string& c) {
              return renderer.characterWidth(c, int(frontend::GlyphWidths::kReferenceSize));
          }),
          text_(widths_.measure()),
          frames_(SDL_GetRenderer(window), renderer), debugConsole_(debugConsole) {
        // A reload replaces the pack that the art's worker reads and the textures were drawn from.
        session_.beforeReload = [this] { renderer_.forgetTextures(); };
        session_.afterReload = [this] { prefetch_ = ArtPrefetch(); };
    }
    ~Window() { session_.beforeReload = session_.afterReload = nullptr; }

    int run(const Options& o, std::ostream& err) {
        double last = secondsNow(), started = last;
        bool redraw = true, pictureShown = false;
        while (running_) {
            double wait = pacer_.waitSeconds(session_.world()) - (secondsNow() - last);
            // The first picture is drawn at once.
            if (redraw) wait = 0;
            if (crossFade_.running(secondsNow())) wait = std::min(wait, frontend::FramePacer::kFrameSeconds);
            wait = std::min(wait, console_.secondsUntilChange(secondsNow()));
            if (!o.screenshot.empty()) wait = std::min(wait, started + o.screenshotAfter - secondsNow());
            SDL_Event e;
            for (bool got = waitForEvent(e, wait); got; got = SDL_PollEvent(&e)) redraw = handle(e) || redraw;
            double now = secondsNow();
            session_.world().step(pacer_.stepFor(now - last));
            last = now;
            engine::DisplayList list = engine::buildDisplayList(session_.world(), session_.pictures(), text_);
            frontend::addSaveNotice(list, session_.world());
            console_.draw(list, widths_.measure(), now);
            bool changed = pacer_.frameDrawn(list);
            bool shoot = !o.screenshot.empty() && now - started >= o.screenshotAfter;
            bool fading = crossFade_.running(now);
            if (!changed && !redraw && !shoot && !fading) continue;
            if (crossFade_.frameShows(session_.gameScene(), now)) frames_.keepLastForFade();
            frames_.draw(list, crossFade_.progress(now));
            // Read before the present, after which the back buffer may be undefined; saved after it.
            SDL_Surface* shot = shoot ? renderer_.capture() : nullptr;
            SDL_RenderPresent(SDL_GetRenderer(window_));
            if (!pictureShown) firstPicture_();
            pictureShown = true;
            if (shoot) {
                std::string error;
                bool saved = Renderer::saveImage(shot, o.screenshot, error);
                if (shot) SDL_FreeSurface(shot);
                if (!saved) {
                    err << "escape-desktop: cannot save the screenshot " << o.screenshot << ": " << error << "\n";
                    return 1;
                }
                running_ = false;
            }
            redraw = false;
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
            prefetch_.update(session_, renderer_, w, h);
        }
        return 0;
    }

private:
    // The first event within `seconds` (forever: until one comes).
    static bool waitForEvent(SDL_Event& e, double seconds) {
        if (std::isinf(seconds)) return SDL_WaitEvent(&e) == 1;
        // Rounded up so that a rest of under a millisecond still sleeps: 0.0004 s becomes 1 ms. A
        // wait that has run out is negative, becomes 0 and only polls.
        int ms = std::max(0, int(std::ceil(seconds * 1000)));
        return ms > 0 ? SDL_WaitEventTimeout(&e, ms) == 1 : SDL_PollEvent(&e) == 1;
    }

    // True when the window must be drawn again although nothing changed.
    bool handle(const SDL_Event& e) {
        if (debugConsole_ && handleConsoleKeys(console_, session_, e, secondsNow())) return true;
        switch (e.type) {
            case SDL_QUIT:
                running_ = false;
                return false;
            case SDL_MOUSEBUTTONDOWN:
                // Touches arrive as finger events; their copies as mouse clicks are skipped.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    tap(float(e.button.x), float(e.button.y));
                return false;
            case SDL_FINGERDOWN: {
                int w = 0, h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                tap(e.tfinger.x * w, e.tfinger.y * h);
                return false;
            }
            case SDL_WINDOWEVENT:
                return e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            case SDL_RENDER_DEVICE_RESET:
                renderer_.forgetTextures();
                frames_.drop();
                return true;
            case SDL_RENDER_TARGETS_RESET:
                frames_.drop();
                return true;
            default:
                return false;
        }
    }

    void tap(float x, float y) {
        if (console_.isOpen() || crossFade_.running(secondsNow())) return;
        if (auto p = renderer_.canvasPoint(x, y)) session_.world().queueTap(p->x, p->y);
    }

    frontend::GameSession& session_;
    Renderer& renderer_;
    SDL_Window* window_;
    std::function<void()> firstPicture_;
    frontend::GlyphWidths widths_;
    // Kept for the window's life, so that labels keep their lines between frames.
    engine::TextLayout text_;
    frontend::FramePacer pacer_;
    frontend::SceneCrossFade crossFade_;
    CrossFadeFrames frames_;
    ArtPrefetch prefetch_;
    bool debugConsole_;
    // Replies longer than the overlay shows go to the terminal whole.
    frontend::DebugConsole console_{&std::cout};
    bool running_ = true;
};

// SDL_ttf and SDL for the lifetime of the window.
struct SdlLibraries {
    bool ttf = false, video = false;
    ~SdlLibraries() {
        if (ttf) TTF_Quit();
        SDL_Quit();
    }
};

}  // namespace

int runWindow(const Options& o, std::ostream& err) {
    SdlLibraries sdl;
    // Declared after SDL so that the world and its sound go first.
    frontend::GameSession session;
    SdlAudio* sound = nullptr;
    FontFile font;
    std::string error, fontError, sdlError;
    // Set before the threads below start and put back once they have ended:
    // the environment changes while no other thread reads it.
    std::optional<StartEnvironment> startEnvironment;
    startEnvironment.emplace();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl.ttf = TTF_Init() == 0;
    // fontconfig reads its configuration and caches, and the content is
    // parsed, on threads while SDL starts on this one. The font is waited for
    // after the first frame, which needs none (SDL_ttf is not used here
    // until then).
    std::future<bool> fontSearch = std::async(std::launch::async, [&] {
        return sdl.ttf && findJapaneseFont(o.font, font, fontError);
    });
    std::future<bool> content = std::async(std::launch::async, [&] {
        return session.open(sessionOptions(o, session, sound, err), error);
    });
    sdl.video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!sdl.ttf || !sdl.video) sdlError = SDL_GetError();
    bool opened = content.get();
    if (!sdl.ttf || !sdl.video) {
        err << "escape-desktop: cannot start SDL: " << sdlError << "\n";
        return 1;
    }
    if (!opened) {
        err << "escape-desktop: " << error << "\n";
        return 1;
    }
    if (!session.boot(o.firstScene)) {
        err << "escape-desktop: cannot start the top-level scene \"" << o.firstScene << "\"\n";
        return 1;
    }
    SDL_Window* window = openWindow();
    SDL_Renderer* sdlRenderer = window ? createWindowRenderer(window) : nullptr;
    if (!sdlRenderer) {
        err << "escape-desktop: cannot open a window: " << SDL_GetError() << "\n";
        if (window) SDL_DestroyWindow(window);
        return 1;
    }
    // The first frame is the backdrop when there is one, else the first picture.
    bool backdropShown = false;
    // The backdrop reads only the backmost image, which no text moves: any width will do.
    engine::TextMeasure anyWidth = [](const std::string&, float size) { return size; };
    if (auto colour = backdropColour(engine::buildDisplayList(session.world(), session.pictures(), anyWidth),
                                     session.resources())) {
        drawBackdrop(sdlRenderer, *colour);
        SDL_RenderPresent(sdlRenderer);
        if (o.startTimes) reportShown("first frame");
        backdropShown = true;
    }
    bool fontFound = fontSearch.get();
    startEnvironment.reset();
    if (!fontFound) {
        err << "escape-desktop: " << fontError << "\n";
        SDL_DestroyRenderer(sdlRenderer);
        SDL_DestroyWindow(window);
        return 1;
    }
    int status = 0;
    {
        Renderer renderer(window, sdlRenderer, font, session.resources());
        auto firstPicture = [&] {
            if (o.startTimes && !backdropShown) reportShown("first frame");
            if (o.startTimes) reportShown("first picture");
            std::string failure;
            if (sound && !sound->start(failure)) err << "escape-desktop: playing without sound: " << failure << "\n";
        };
        status = Window(session, renderer, window, o.debug, firstPicture).run(o, err);
    }
    if (!session.flush()) {
        const auto& lines = session.log().lines();
        auto failure = std::find_if(lines.rbegin(), lines.rend(),
                                    [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; });
        err << "escape-desktop: progress could not be saved"
            << (failure != lines.rend() ? ": " + failure->text : std::string()) << "\n";
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    return status;
}

}  // namespace desktop
