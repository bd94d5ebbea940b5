// Builds the content index, the registry of game types, the services and
// the world of one session.
#include "frontends/common/GameSession.h"

#include "engine/content/Config.h"
#include "engine/content/TemplateCache.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/audio/Audio.h"
#include "engine/services/prefs/MemoryPreferences.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/ShowLabels.h"
#include "game/GameConfig.h"
#include "game/GameTypes.h"
#include "game/state/Global.h"
#include "tools/embed/EmbeddedContent.h"

namespace frontend {

namespace {

// Used when the front end gives no audio factory or its factory returns null, so that the world is
// handed an Audio object in either case.
class SilentAudio : public engine::Audio {
public:
    void playOneShot(int, const std::string&, float) override {}
    void play(int, const std::string&, bool, float) override {}
    void stop(int) override {}
    void setVolume(int, float) override {}
};

}  // namespace

GameSession::GameSession() = default;

GameSession::~GameSession() {
    // The world's components still use the services while they are destroyed.
    world_.reset();
}

bool GameSession::open(const SessionOptions& options, std::string& error) {
    if (options.contentDir.empty()) {
        resources_ = embeddedContent();
    } else {
        // The text in `error` is the sign of failure here, so callers must pass it in empty: a
        // leftover message would count as a failed read.
        resources_ = engine::ResourceIndex::fromDirectory(options.contentDir, error);
        if (!error.empty()) return false;
    }
    std::vector<std::string> problems;
    if (!checkGameConfig(resources_, problems)) {
        error = problems.front();
        for (size_t i = 1; i < problems.size(); ++i) error += "\n" + problems[i];
        return false;
    }
    // Read before the types are registered, because registerGameTypes takes the table.
    if (!NavigationTable::read(resources_, navigation_, error)) return false;
    engine::registerUiTypes(types_);
    registerGameTypes(types_, navigation_);
    log_.echoTo(options.logEcho);

    if (options.language.empty()) platform_.detectLanguageFromEnvironment();
    else platform_.setSystemLanguage(options.language);
    platform_.setLauncher(options.launcher);

    // The log's echo is set by now, so lines the store logs while it opens are echoed too.
    if (options.storage) {
        if (!options.storage(log_, storage_, error)) return false;
    } else {
        storage_.prefs = std::make_unique<engine::MemoryPreferences>();
    }
    if (options.audio) audio_ = options.audio(resources_, log_);
    if (!audio_) audio_ = std::make_unique<SilentAudio>();
    pictures_ = std::make_unique<engine::PictureLibrary>(resources_);
    templates_ = std::make_shared<engine::TemplateCache>(types_, resources_);
    return true;
}

// Needs a successful open(), which creates the store, the audio and the templates used here. The
// old world goes first, since its components may still use the ad network that is replaced below.
// When the scene does not load, the new world stays in place without having run a frame.
bool GameSession::boot(const std::string& scene) {
    world_.reset();
    // A fresh app gets a fresh ad network: nothing loaded, nothing on screen.
    std::string error;
    engine::AdSimulation ads =
        engine::AdSimulation::fromConfig(engine::Config::fromResources(resources_, error), error);
    // A configuration error is logged and does not stop the boot: the session goes on with the
    // settings fromConfig returned.
    if (!error.empty()) log_.error(error);
    ads_ = std::make_unique<engine::SimulatedAdNetwork>(ads);
    world_ = std::make_unique<engine::World>(
        types_, resources_, engine::Services{&log_, storage_.prefs.get(), audio_.get(), ads_.get(), &platform_},
        templates_);
    // Evaluated at each call, so a language changed during play takes effect without a new world.
    // The game's own flag decides while a Global exists; before that, the system language does.
    world_->preferJapanese = [this] {
        if (Global::instance) return Global::instance->jpn;
        return platform_.systemLanguage() == "ja";
    };
    world_->showCaptions = [this] { return engine::ShowLabels::enabled(*storage_.prefs); };
    if (!world_->loadScene(scene)) return false;
    frame();
    return true;
}

// A failed write does not hold up the restart: the store object stays in memory and the new world
// gets the same one, so the values set so far are still there.
void GameSession::restart() {
    flush();
    boot("splash");
}

bool GameSession::flush() {
    storage_.prefs->save();
    if (storage_.waitUntilSaved) storage_.waitUntilSaved();
    // Read last, because a store that writes in the background knows the outcome only after the
    // wait.
    return !storage_.prefs->saveFailing();
}

void GameSession::advance(double seconds) { world_->advance(seconds, kFrame); }

std::string GameSession::gameScene() const {
    // Global may exist while another top-level scene is shown, so the stage object has to be found
    // as well.
    if (!Global::instance || !world_->find("stage")) return "";
    return Global::instance->presentScene;
}

bool GameSession::fading() const {
    bool running = false;
    world_->forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components()) {
            std::string type = c->typeName();
            // These two count by being on an active object, whatever their progress; a fade-out is
            // judged by its picture's alpha instead, so 0.4 counts as running while 0 and 1 do
            // not.
            if (type == "FadeInScreen" || type == "Splash") running = true;
            // A fade-out that is neither transparent nor opaque is on its way.
            if (type == "FadeOutScreen")
                if (auto picture = o.getComponent<engine::Picture>()) {
                    float a = picture->color().a;
                    running = running || (a > 0 && a < 1);
                }
        }
    });
    return running;
}

}  // namespace frontend
