// Dispatching command lines to the script commands and the shared debug commands.
#include "frontends/cli/Commands.h"

#include <sstream>

#include "frontends/cli/Session.h"
#include "frontends/common/DebugCommands.h"

namespace cli {

// A blank line succeeds and does nothing. Script commands are looked up first, so one that matches
// the same line as a debug command hides it.
bool runCommand(Session& session, const CommandLine& line, std::ostream& out, std::string& failure) {
    if (line.words.empty()) return true;
    if (const Command* row = frontend::findCommand(scriptCommands(), line))
        return frontend::runRow(*row, session, line, out, failure);
    return frontend::runDebugCommand(session, line, out, failure);
}

// Built from the command tables, so a new script command is listed without a change here.
std::string commandUsage() {
    std::ostringstream out;
    out << "script commands:\n";
    for (const Command& c : scriptCommands()) out << "  " << c.usage << "\n";
    return out.str() + frontend::debugCommandUsage();
}

}  // namespace cli
