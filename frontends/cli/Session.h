// A playing session of the game as the cli commands (play, run) drive it:
// the shared session with the saved game in a file or in memory, silence for
// sound, and web addresses printed instead of opened.
#pragma once
#include <iosfwd>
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

class Session : public frontend::GameSession {
public:
    // Reads the content and sets up the services; false with `error` when the
    // content or the save file cannot be used.
    bool open(const SessionOptions& options, std::string& error);
};

}  // namespace cli
