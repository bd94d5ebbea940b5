// The commands of `run` scripts and of the `play` prompt (where they follow
// a ":"): the script commands of the cli and the debug commands every front
// end shares, in the command language of frontends/common.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "frontends/common/CommandLanguage.h"

namespace cli {

class Session;

using frontend::CommandLine;
using frontend::noArguments;
using frontend::parseNumber;
using frontend::splitCommand;
using frontend::unquote;
using Command = frontend::Command<Session>;

// Taps, waits, expectations and restart (ScriptCommands.cpp).
const std::vector<Command>& scriptCommands();

// Runs one command line: a script command, else a debug command.
bool runCommand(Session& session, const CommandLine& line, std::ostream& out, std::string& failure);
// One usage line per command.
std::string commandUsage();

}  // namespace cli
