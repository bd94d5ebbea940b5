// Commands for authors and testers that reach past the player's fingers:
// jump to a game scene, hand over an item, call any operation, dump the
// saved game, read the content folder again. The text game runs them after
// a ":" and in scripts, the desktop window in its debug console.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "frontends/common/CommandLanguage.h"

namespace frontend {

class GameSession;

using DebugCommand = Command<GameSession>;

// goto, give, call, dump, reload.
const std::vector<DebugCommand>& debugCommands();

// Runs a line of the table; an empty line does nothing. False with
// `failure` when the line names no debug command or could not be carried out.
bool runDebugCommand(GameSession& session, const CommandLine& line, std::ostream& out, std::string& failure);

// The heading and one usage line per debug command.
std::string debugCommandUsage();

}  // namespace frontend
