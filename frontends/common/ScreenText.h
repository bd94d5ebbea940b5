// The current screen as text, for the text front end and the browser page's
// mirror for screen readers: the top-level scene and game scene, every text
// the player can see (label texts, the captions of pictures, which tell a
// player who cannot see them what the scene holds), clues laid out as grids,
// whether a timed event is under way, the numbered controls a tap can reach
// and the inventory slots with the selection.
#pragma once
#include <string>
#include <vector>

#include "frontends/common/TapTargets.h"

namespace frontend {

class GameSession;

// Equal cells in rows and columns (a pattern carved in stone, a board of
// switches), read row by row.
struct TextGrid {
    std::vector<std::vector<std::string>> rows;
};

struct Screen {
    std::string topLevel;
    std::string gameScene;
    // What the scene is called: the game scene's title, else the first text shown.
    std::string title;
    // The text of the message popup while it is shown (also among `texts`).
    std::string message;
    std::vector<TapTarget> targets;
    std::vector<std::string> targetLabels;  // one per target
    std::vector<std::string> inventory;     // one per shown slot
    std::vector<std::string> texts;         // label texts
    std::vector<std::string> pictures;      // picture captions
    std::vector<TextGrid> grids;
    // A timed event of the scene is pending: something happens without a tap.
    bool happening = false;
};

Screen describeScreen(GameSession& session);
// Plain lines, one thing per line, for terminals and screen readers.
std::string formatScreen(const Screen& screen);

}  // namespace frontend
