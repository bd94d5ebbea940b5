// `escape run SCRIPT`: a script of taps, waits, expectations and debug
// commands, one per line; "#" starts a comment line.
#pragma once
#include <iosfwd>
#include <string>

namespace cli {

class Session;

// Runs every line in order. Returns 0 when all of them held, 1 at the first
// that did not, after writing "SCRIPT:LINE: expected ..., got ..." to `err`.
int runScript(Session& session, std::istream& script, const std::string& scriptName, std::ostream& out,
              std::ostream& err);

}  // namespace cli
