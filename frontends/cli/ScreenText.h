// The current screen as text: the top-level scene and game scene, every text
// the player can see (label texts, the captions of pictures, which tell a
// player who cannot see them what the scene holds), clues laid out as grids,
// whether a timed event is under way, the numbered controls a tap can reach
// and the inventory slots with the selection.
#pragma once
#include <string>
#include <vector>

#include "frontends/cli/TapTargets.h"

namespace cli {

class Session;

// Equal cells in rows and columns (a pattern carved in stone, a board of
// switches), read row by row.
struct TextGrid {
    std::vector<std::vector<std::string>> rows;
};

struct Screen {
    std::string topLevel;
    std::string gameScene;
    std::vector<TapTarget> targets;
    std::vector<std::string> targetLabels;  // one per target
    std::vector<std::string> inventory;     // one per shown slot
    std::vector<std::string> texts;         // label texts
    std::vector<std::string> pictures;      // picture captions
    std::vector<TextGrid> grids;
    // A timed event of the scene is pending: something happens without a tap.
    bool happening = false;
};

Screen describeScreen(Session& session);
// Plain lines, one thing per line, for terminals and screen readers.
std::string formatScreen(const Screen& screen);

}  // namespace cli
