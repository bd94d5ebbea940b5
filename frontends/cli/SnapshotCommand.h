// `escape snapshot`: pictures of the game drawn headless by the desktop
// renderer, for authors drawing the art. Built only when SDL2, SDL2_ttf and
// SDL2_image are installed; otherwise the command says what to install.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "frontends/cli/Session.h"

namespace cli {

int snapshotCommand(const SessionOptions& session, const std::vector<std::string>& words, std::ostream& out,
                    std::ostream& err);

// Pictures for `run --snapshots DIR` (creating DIR), drawn with the art of
// `session`'s pack; null with `error` when they cannot be drawn.
std::unique_ptr<ScriptSnapshots> scriptSnapshots(const std::string& dir, const Session& session, std::string& error);

}  // namespace cli
