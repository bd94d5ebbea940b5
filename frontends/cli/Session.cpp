// Builds the content index, the registry of game types, the services and
// the world of one cli run.
#include "frontends/cli/Session.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "engine/content/Config.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "engine/services/audio/Audio.h"
#include "engine/services/prefs/FilePreferences.h"
#include "engine/services/prefs/MemoryPreferences.h"
#include "engine/ui/Picture.h"
#include "game/GameTypes.h"
#include "game/state/Global.h"
#include "tools/embed/EmbeddedContent.h"

namespace cli {

namespace {

// A terminal has no speakers to speak of.
class SilentAudio : public engine::Audio {
public:
    void playOneShot(int, const std::string&, float) override {}
    void play(int, const std::string&, bool, float) override {}
    void stop(int) override {}
    void setVolume(int, float) override {}
};

}  // namespace

std::string defaultSavePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data && *data) base = data;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
    else base = ".";
    return base + "/escape-game/save";
}

Session::Session() = default;

Session::~Session() {
    // The world's components still use the services while they are destroyed.
    world_.reset();
}

bool Session::open(const SessionOptions& options, std::string& error) {
    if (options.contentDir.empty()) {
        resources_ = embeddedContent();
    } else {
        resources_ = engine::ResourceIndex::fromDirectory(options.contentDir, error);
        if (!error.empty()) return false;
    }
    registerGameTypes(types_);
    log_.echoTo(options.logEcho);

    if (options.language.empty()) platform_.detectLanguageFromEnvironment();
    else platform_.setSystemLanguage(options.language);
    std::ostream* out = options.out;
    platform_.setLauncher([out](const std::string& url) {
        if (out) *out << "open in your browser: " << url << "\n";
    });

    if (options.savePath.empty()) {
        prefs_ = std::make_unique<engine::MemoryPreferences>();
    } else {
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::path(options.savePath).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder of the save file " + options.savePath + ": " + ec.message();
            return false;
        }
        prefs_ = std::make_unique<engine::FilePreferences>(options.savePath, log_);
    }
    audio_ = std::make_unique<SilentAudio>();
    pictures_ = std::make_unique<engine::PictureLibrary>(resources_);
    return true;
}

bool Session::boot(const std::string& scene) {
    world_.reset();
    // A fresh app gets a fresh ad network: nothing loaded, nothing on screen.
    std::string error;
    engine::AdSimulation ads =
        engine::AdSimulation::fromConfig(engine::Config::fromResources(resources_, error), error);
    if (!error.empty()) log_.error(error);
    ads_ = std::make_unique<engine::SimulatedAdNetwork>(ads);
    world_ = std::make_unique<engine::World>(
        types_, resources_, engine::Services{&log_, prefs_.get(), audio_.get(), ads_.get(), &platform_});
    world_->preferJapanese = [this] {
        if (Global::instance) return Global::instance->jpn;
        return platform_.systemLanguage() == "ja";
    };
    if (!world_->loadScene(scene)) return false;
    frame();
    return true;
}

void Session::restart() {
    flush();
    boot("splash");
}

void Session::flush() {
    prefs_->save();
    if (auto* file = dynamic_cast<engine::FilePreferences*>(prefs_.get())) file->waitUntilSaved();
}

void Session::advance(double seconds) { world_->advance(seconds, kFrame); }

std::string Session::gameScene() const {
    if (!Global::instance || !world_->find("stage")) return "";
    return Global::instance->presentScene;
}

bool Session::fading() const {
    bool running = false;
    world_->forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components()) {
            std::string type = c->typeName();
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

}  // namespace cli
