// A playing session of the game: the content, the component types, the
// services and the world, as the cli commands (play, run) drive it. The
// saved-game store outlives the world, so that a restart behaves like
// closing and reopening the app.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/content/ResourceIndex.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Log.h"
#include "engine/services/platform/Platform.h"
#include "engine/services/prefs/Preferences.h"
#include "engine/ui/PictureLibrary.h"

namespace cli {

struct SessionOptions {
    std::string contentDir;  // empty: the content built into the executable
    std::string savePath;    // empty: a store that lives only in memory
    std::string language;    // "ja" or "en"; empty: the system language
    std::string firstScene = "splash";
    std::ostream* logEcho = nullptr;  // where log lines are echoed, if anywhere
    std::ostream* out = nullptr;      // where opened web addresses are printed
};

// The save file of the player's game: $XDG_DATA_HOME/escape-game/save, or
// ~/.local/share/escape-game/save.
std::string defaultSavePath();

class Session {
public:
    // One frame of the virtual clock.
    static constexpr double kFrame = 1.0 / 60.0;

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Reads the content and sets up the services; false with `error` when the
    // content or the save file cannot be used.
    bool open(const SessionOptions& options, std::string& error);
    // Builds a fresh world and shows the top-level scene `scene` for one frame.
    bool boot(const std::string& scene);
    // Ends the world and boots a fresh one from "splash"; the saved game stays.
    void restart();
    // Asks the store to write the saved game to permanent storage.
    void flush();

    // Frames of kFrame until `seconds` have passed.
    void advance(double seconds);
    void frame() { world_->step(kFrame); }

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::Log& log() { return log_; }
    engine::Preferences& prefs() { return *prefs_; }
    engine::Platform& platform() { return platform_; }
    engine::PictureLibrary& pictures() { return *pictures_; }
    const engine::ResourceIndex& resources() const { return resources_; }
    const engine::TypeRegistry& types() const { return types_; }

    // The game scene on the stage, "" outside the main game scene.
    std::string gameScene() const;
    // True while a fade, a fade-in overlay or the splash is still animating.
    bool fading() const;

private:
    engine::ResourceIndex resources_;
    engine::TypeRegistry types_;
    engine::Log log_;
    engine::Platform platform_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::AdNetwork> ads_;
    std::unique_ptr<engine::PictureLibrary> pictures_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace cli
