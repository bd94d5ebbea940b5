// The explorer plays the game as `escape run` does: through the cli's
// session and its script language, with the same hit test as a finger.
#pragma once
#include "frontends/cli/Session.h"

namespace authoring {

using cli::Session;
using cli::SessionOptions;

}  // namespace authoring
