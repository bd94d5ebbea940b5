// A playing session of the game, shared by every front end: the content, the
// component types, the services and the world. A front end supplies what is
// its own (where the saved game lives, how sound is played, how a web address
// is opened) and drives the clock. The saved-game store outlives the world,
// so that a restart behaves like closing and reopening the app.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/ResourceIndex.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"
#include "engine/services/ads/AdSimulation.h"
#include "engine/services/Locale.h"
#include "engine/services/platform/Platform.h"
#include "engine/services/prefs/Preferences.h"
#include "engine/ui/PictureLibrary.h"
#include "frontends/common/ArtCoverage.h"
#include "game/navigation/NavigationTable.h"

namespace frontend {

// The saved game's store and, for stores that write in the background, a way
// to wait for the last write (true when it reached permanent storage).
struct Storage {
    std::unique_ptr<engine::Preferences> prefs;
    std::function<bool()> waitUntilSaved;
};

// Opens the store once the session's log exists; false with `error` set when
// the saved game cannot be used.
using StorageFactory = std::function<bool(engine::Log& log, Storage& out, std::string& error)>;
// Makes the sound backend once the content is loaded (its sound recipes).
using AudioFactory = std::function<std::unique_ptr<engine::Audio>(const engine::ResourceIndex&, engine::Log&)>;

struct SessionOptions {
    std::string contentDir;           // empty: the content built into the program
    std::string language;             // "ja" or "en"; empty: the system language
    std::ostream* logEcho = nullptr;  // where log lines are echoed, if anywhere
    StorageFactory storage;           // empty: a store that lives only in memory
    AudioFactory audio;               // empty: silence
    std::function<void(const std::string&)> launcher;  // opens an allowed web address
};

class GameSession {
public:
    // One frame of the virtual clock.
    static constexpr double kFrame = 1.0 / 60.0;

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Reads the content and sets up the services; false with `error` when the
    // content or the saved game cannot be used.
    bool open(const SessionOptions& options, std::string& error);
    // Builds a fresh world and shows the top-level scene `scene` for one frame.
    bool boot(const std::string& scene);
    // A fresh install's empty store in place of the saved game held in
    // memory, the world on screen ended first (it writes to the store): boot
    // to go on. The pack and its parsed templates are kept. False, with
    // nothing changed, for a session whose saved game is not in memory.
    bool forgetSavedGame();
    // Reads the content folder again (templates, texts, configuration, art)
    // and shows the top-level scene on screen anew from it; in the main game
    // scene the game goes on from the saved game, as Continue does, in the
    // game scene it was in. A pack that would not load (each problem naming
    // file, object and field in `error`), or the built-in content, changes
    // nothing.
    bool reload(std::string& error);
    // Called around a reload by a front end that reads the pack on other
    // threads (before: none may read it any more) or keeps what it made of
    // it, such as pictures (after: the new pack is in place).
    std::function<void()> beforeReload, afterReload;
    // Ends the world and boots a fresh one from "splash"; the saved game stays.
    void restart();
    // Asks the store to write the saved game to permanent storage and waits
    // for it where the store writes in the background; false when that write
    // failed (the store has logged why).
    bool flush();

    // Frames of kFrame until `seconds` have passed.
    void advance(double seconds);
    void frame() { world_->step(kFrame); }

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::Log& log() { return log_; }
    engine::Preferences& prefs() { return *storage_.prefs; }
    engine::Platform& platform() { return platform_; }
    engine::PictureLibrary& pictures() { return *pictures_; }
    // Where the pack's images paint, for telling what a drawing hides; made
    // anew by a reload.
    ArtCoverage& artCoverage() { return *artCoverage_; }
    // The same object for the whole session, also across reloads.
    const engine::ResourceIndex& resources() const { return resources_; }
    // The folder the pack is read from; empty for the built-in content.
    const std::string& contentDir() const { return contentDir_; }
    const engine::TypeRegistry& types() const { return types_; }
    // The parsed templates of the pack, shared by the worlds of the session.
    engine::TemplateCache& templates() { return *templates_; }
    // The pack's game scenes by region and its navigation commands.
    const NavigationTable& navigation() const { return navigation_; }

    // The game scene on the stage, "" outside the main game scene.
    std::string gameScene() const;
    // True while a fade, a fade-in overlay or the splash is still animating.
    bool fading() const;

private:
    // boot(), and with `continueGame` the main game scene as Continue starts it.
    bool startWorld(const std::string& scene, bool continueGame);

    std::string contentDir_;
    engine::ResourceIndex resources_;
    engine::TypeRegistry types_;
    NavigationTable navigation_;
    engine::Log log_;
    engine::Platform platform_;
    // The system's at each boot; then the game's, as its record of the
    // player is created, loaded or changed in the settings window.
    engine::Locale locale_;
    Storage storage_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::AdNetwork> ads_;
    // The pack's ad settings and what was wrong with them, read at the first boot.
    std::optional<std::pair<engine::AdSimulation, std::string>> adSettings_;
    std::unique_ptr<engine::PictureLibrary> pictures_;
    std::unique_ptr<ArtCoverage> artCoverage_;
    // Parsed once for all the worlds of the session: a restart is cheap.
    std::shared_ptr<engine::TemplateCache> templates_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace frontend
