// Runs scripts line by line through the shared command tables.
#include "frontends/cli/ScriptRunner.h"

#include <istream>
#include <ostream>

#include "frontends/cli/Commands.h"
#include "frontends/cli/Session.h"
#include "engine/runtime/World.h"

namespace cli {

namespace {

bool isPlayerInput(const std::string& command) { return command == "tap" || command == "tapat" || command == "slot"; }

// "L0042-naka1": the script line about to run and the screen it acts on.
std::string pictureNameAt(Session& session, int lineNumber) {
    std::string number = std::to_string(lineNumber);
    std::string screen = session.gameScene().empty() ? session.world().sceneName() : session.gameScene();
    return "L" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number + "-" + screen;
}

}  // namespace

int runScript(Session& session, std::istream& script, const std::string& scriptName, std::ostream& out,
              std::ostream& err) {
    std::string text;
    for (int lineNumber = 1; std::getline(script, text); ++lineNumber) {
        CommandLine line = splitCommand(text);
        if (line.words.empty() || line.words[0][0] == '#') continue;
        std::string failure;
        // Each screen a player acts on, as the walkthrough passes through it.
        if (session.snapshots && isPlayerInput(line.words[0]) &&
            !session.snapshots->writeIfChanged(session, pictureNameAt(session, lineNumber), failure)) {
            err << scriptName << ":" << lineNumber << ": " << failure << "\n";
            return 1;
        }
        if (!runCommand(session, line, out, failure)) {
            err << scriptName << ":" << lineNumber << ": " << failure << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace cli
