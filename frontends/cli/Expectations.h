// The `expect` command of scripts: what the game shows and stores.
#pragma once
#include <string>

#include "frontends/common/CommandLanguage.h"

namespace cli {

class Session;
using frontend::CommandLine;

// Checks "expect <subject> ..."; false with "expected ..., got ..." when the
// expectation does not hold.
bool checkExpectation(Session& session, const CommandLine& line, std::string& failure);

}  // namespace cli
