// Runs scripts line by line through the shared command tables.
#include "frontends/cli/ScriptRunner.h"

#include <istream>
#include <ostream>

#include "frontends/cli/Commands.h"
#include "frontends/cli/Session.h"

namespace cli {

int runScript(Session& session, std::istream& script, const std::string& scriptName, std::ostream& out,
              std::ostream& err) {
    std::string text;
    for (int lineNumber = 1; std::getline(script, text); ++lineNumber) {
        CommandLine line = splitCommand(text);
        if (line.words.empty() || line.words[0][0] == '#') continue;
        std::string failure;
        if (!runCommand(session, line, out, failure)) {
            err << scriptName << ":" << lineNumber << ": " << failure << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace cli
