// `escape validate`: every problem of the content pack, one per line, then
// the warnings and a last line with the verdict.
#pragma once
#include <iosfwd>

#include "authoring/CliSession.h"

namespace authoring {

// Exit status 0 when the pack is sound (warnings allowed), 1 when it has a
// problem or cannot be read.
int validateCommand(const SessionOptions& options, std::ostream& out, std::ostream& err);

}  // namespace authoring
