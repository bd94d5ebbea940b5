// What a snapshot shows, and bringing a session to it: a game scene on the
// main screen, an item's close-up, the title, the ending, the settings
// window, or the screen a saved game continues on.
#pragma once
#include <string>

#include "frontends/cli/Session.h"

namespace cli {

struct Shot {
    enum class Kind { Scene, CloseUp, Title, Ending, Settings, Saved };
    Kind kind = Kind::Title;
    std::string scene;  // Scene: the game scene
    int item = 0;       // CloseUp: the item number
};

// "naka1", "closeup 3", "title": for names under the pictures.
std::string shotName(const Shot& shot);

// Opens `session` on a new game (or the saved game given in `options`) and
// brings it to `shot`, with every fade finished; false with `error`.
bool stageShot(Session& session, SessionOptions options, const Shot& shot, std::string& error);

// From a session already on the main screen: the game scene `scene`, settled.
bool moveToScene(Session& session, const std::string& scene, std::string& error);

}  // namespace cli
