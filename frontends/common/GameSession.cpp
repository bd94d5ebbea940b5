// Builds the content index, the registry of game types, the services and
// the world of one session.
#include "frontends/common/GameSession.h"

#include <utility>

#include "engine/content/Config.h"
#include "engine/content/TemplateCache.h"
#include "engine/services/Locale.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/audio/Audio.h"
#include "engine/services/prefs/MemoryPreferences.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/ShowLabels.h"
#include "frontends/common/PackParse.h"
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

std::string oneProblemPerLine(const std::vector<std::string>& problems) {
    std::string out;
    for (auto& p : problems) out += (out.empty() ? "" : "\n") + p;
    return out;
}

// The pack in `dir` (empty: the one built in), its navigation table and the
// component types it may use; false with `error` when the game cannot run on it.
bool readPack(const std::string& dir, engine::ResourceIndex& resources, NavigationTable& navigation,
              engine::TypeRegistry& types, std::string& error) {
    if (dir.empty()) {
        resources = embeddedContent();
    } else {
        resources = engine::ResourceIndex::fromDirectory(dir, error);
        if (!error.empty()) return false;
    }
    std::vector<std::string> problems;
    if (!checkGameConfig(resources, problems)) {
        error = oneProblemPerLine(problems);
        return false;
    }
    if (!NavigationTable::read(resources, navigation, error)) return false;
    engine::registerUiTypes(types);
    registerGameTypes(types, navigation);
    return true;
}

}  // namespace

GameSession::GameSession() = default;

GameSession::~GameSession() {
    // The world's components still use the services while they are destroyed.
    world_.reset();
}

bool GameSession::open(const SessionOptions& options, std::string& error) {
    contentDir_ = options.contentDir;
    if (!readPack(contentDir_, resources_, navigation_, types_, error)) return false;
    log_.echoTo(options.logEcho);

    if (options.language.empty()) platform_.detectLanguageFromEnvironment();
    else platform_.setSystemLanguage(options.language);
    platform_.setLauncher(options.launcher);

    if (options.storage) {
        if (!options.storage(log_, storage_, error)) return false;
    } else {
        storage_.prefs = std::make_unique<engine::MemoryPreferences>();
    }
    if (options.audio) audio_ = options.audio(resources_, log_);
    if (!audio_) audio_ = std::make_unique<SilentAudio>();
    pictures_ = std::make_unique<engine::PictureLibrary>(resources_);
    artCoverage_ = std::make_unique<ArtCoverage>(resources_);
    templates_ = std::make_shared<engine::TemplateCache>(types_, resources_);
    return true;
}

bool GameSession::boot(const std::string& scene) { return startWorld(scene, false); }

bool GameSession::forgetSavedGame() {
    if (!dynamic_cast<engine::MemoryPreferences*>(storage_.prefs.get())) return false;
    world_.reset();
    storage_.prefs = std::make_unique<engine::MemoryPreferences>();
    return true;
}

bool GameSession::startWorld(const std::string& scene, bool continueGame) {
    world_.reset();
    // A fresh app gets a fresh ad network: nothing loaded, nothing on screen.
    // Its settings are read from the pack once (a restart reads the same).
    if (!adSettings_) {
        std::string error;
        engine::AdSimulation ads =
            engine::AdSimulation::fromConfig(engine::Config::fromResources(resources_, error), error);
        adSettings_ = {ads, error};
    }
    if (!adSettings_->second.empty()) log_.error(adSettings_->second);
    ads_ = std::make_unique<engine::SimulatedAdNetwork>(adSettings_->first);
    // The system's language until the game sets the player's.
    locale_.setLanguage(engine::languageOfCode(platform_.systemLanguage()));
    world_ = std::make_unique<engine::World>(
        types_, resources_, engine::Services{&log_, storage_.prefs.get(), audio_.get(), ads_.get(), &platform_, &locale_},
        templates_);
    if (!world_->loadScene(scene)) return false;
    // The main game scene's first frame then loads the saved game.
    if (continueGame && Global::instance) Global::instance->load = true;
    frame();
    return true;
}

bool GameSession::reload(std::string& error) {
    if (contentDir_.empty()) {
        error = "the content built into the program (start with --content DIR to reload a folder)";
        return false;
    }
    engine::ResourceIndex resources;
    NavigationTable navigation;
    engine::TypeRegistry types;
    if (!readPack(contentDir_, resources, navigation, types, error)) return false;
    engine::TemplateCache parsed(types, resources);
    std::vector<std::string> problems = packParseProblems(resources, parsed);
    const std::string scene = world_->sceneName();
    if (!resources.has("scenes/" + scene))
        problems.push_back(resources.fileOf("scenes/" + scene) + ".json: missing (the top-level scene on screen)");
    if (!problems.empty()) {
        error = oneProblemPerLine(problems);
        return false;
    }
    // Progress is what the saved game holds; the game saves after every step,
    // and once more here for what the last frame changed.
    bool inGame = scene == "main" && Global::instance;
    if (inGame) Global::instance->OnSave();
    if (beforeReload) beforeReload();
    // The old world's components still read the old pack while they go.
    world_.reset();
    resources_ = std::move(resources);
    adSettings_.reset();
    navigation_ = std::move(navigation);
    types_ = std::move(types);
    pictures_ = std::make_unique<engine::PictureLibrary>(resources_);
    artCoverage_ = std::make_unique<ArtCoverage>(resources_);
    templates_ = std::make_shared<engine::TemplateCache>(types_, resources_);
    bool started = startWorld(scene, inGame);
    if (afterReload) afterReload();
    if (!started) error = "cannot start the top-level scene \"" + scene + "\" of the new pack";
    return started;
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
            const std::string& type = c->typeName();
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
