// `escape sound NAME [--wav FILE] [--rate HZ]`: renders one sound of the
// content pack ("se07", "bgm1") as the game plays it and prints its length,
// peak and loudness; with --wav it also writes the clip as a WAV file, for
// listening while designing a recipe.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "frontends/cli/Session.h"

namespace cli {

// Exit status 0 when the sound rendered (and was written), 1 when it is
// missing or broken or the file cannot be written, 2 for a usage error.
int soundCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
                 std::ostream& err);

}  // namespace cli
