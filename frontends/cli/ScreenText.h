// The current screen as text: the top-level scene and game scene, the
// numbered controls a tap can reach, the inventory slots with the selection,
// the texts shown on labels (message popup, panels) and the captions of
// pictures, which tell a player who cannot see them what the scene holds.
#pragma once
#include <string>
#include <vector>

#include "frontends/cli/TapTargets.h"

namespace cli {

class Session;

struct Screen {
    std::string topLevel;
    std::string gameScene;
    std::vector<TapTarget> targets;
    std::vector<std::string> targetLabels;  // one per target
    std::vector<std::string> inventory;     // one per shown slot
    std::vector<std::string> texts;     // label texts
    std::vector<std::string> pictures;  // picture captions
};

Screen describeScreen(Session& session);
// Plain lines, one thing per line, for terminals and screen readers.
std::string formatScreen(const Screen& screen);

}  // namespace cli
