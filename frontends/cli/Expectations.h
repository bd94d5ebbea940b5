// The `expect` command of scripts: what the game shows and stores.
#pragma once
#include <string>

namespace cli {

class Session;
struct CommandLine;

// Checks "expect <subject> ..."; false with "expected ..., got ..." when the
// expectation does not hold.
bool checkExpectation(Session& session, const CommandLine& line, std::string& failure);

}  // namespace cli
