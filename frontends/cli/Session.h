// A playing session of the game as the cli commands (play, run) drive it:
// the shared session with the saved game in a file or in memory, silence for
// sound, and web addresses printed instead of opened.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "frontends/common/GameSession.h"
#include "frontends/common/SaveFile.h"

namespace cli {

struct SessionOptions {
    std::string contentDir;  // empty: the content built into the executable
    std::string savePath;    // empty: a store that lives only in memory
    bool saveReadOnly = false;  // start from the saved game but never write it
    std::string language;    // "ja" or "en"; empty: the system language
    std::string firstScene = "splash";
    std::ostream* logEcho = nullptr;  // where log lines are echoed, if anywhere
    std::ostream* out = nullptr;      // where opened web addresses are printed
};

using frontend::defaultSavePath;

class Session;

// Pictures of the screen during a `run --snapshots DIR`, as DIR/NAME.png.
class ScriptSnapshots {
public:
    virtual ~ScriptSnapshots() = default;
    // The screen as it stands now.
    virtual bool write(Session& session, const std::string& name, std::string& error) = 0;
    // The same, unless the screen shows what the last picture showed.
    virtual bool writeIfChanged(Session& session, const std::string& name, std::string& error) = 0;
};

class Session : public frontend::GameSession {
public:
    // Set by `run --snapshots DIR`; the `snapshot NAME` script line uses it.
    std::unique_ptr<ScriptSnapshots> snapshots;

    // Reads the content and sets up the services; false with `error` when the
    // content or the save file cannot be used.
    bool open(const SessionOptions& options, std::string& error);
    // The same with the saved game in memory, for the commands that only read
    // the pack (validate, map, sound, explore); the reason for a failure goes
    // to `err` as "escape: ...".
    bool openContent(SessionOptions options, std::ostream& err);
};

}  // namespace cli
