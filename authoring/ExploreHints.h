// The hint as a player uses it, played through the hit test from the live
// game: the hint button, then on the offer to unlock the hint each outcome
// of the rewarded advertisement (watched to the reward, closed early, failed
// to load, the offer declined), and the hint page read and closed. The
// search itself leaves the hint's controls alone; the explorer plays these
// flows to prove that they change nothing the game's progress depends on.
#pragma once
#include <string>
#include <vector>

#include "authoring/CliSession.h"

namespace authoring {

struct HintFlow {
    std::string outcome;  // "rewarded", "closed early", "failed to load",
                          // "declined"; "no offer"
    // false: `failure` names the step that could not be done, or the panel
    // left open at the end
    bool played = false;
    std::string failure;
    // The offer was shown: the hint needed an unlock. Without one the hint
    // button opens the hint page at once and the outcomes are one flow.
    bool offered = false;
    std::string watchLine;  // the offer's tap that shows the advertisement, when
                            // it was shown
};

// The outcomes in the order they are played.
const std::vector<std::string>& hintOutcomes();

// True when a finger can reach the hint button.
bool hintButtonShown(Session& session);

// Plays outcome `outcome` (an index into hintOutcomes) from the live game,
// the panels closed again at the end. The network is as reachable
// afterwards as it was before, whatever happened.
HintFlow playHintFlow(Session& session, std::size_t outcome);

}  // namespace authoring
