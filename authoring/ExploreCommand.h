// `escape explore`: the proof that the game can always be finished, and
// `escape map`: the world's game scenes and their links as a Graphviz graph.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "authoring/CliSession.h"

namespace authoring {

// `words` are the command and its arguments:
//   explore [--json FILE] [--walkthrough FILE] [--max-states N] [--jobs N] [--by-hint-step] [--plain]
//           [--progress]
// Exit status 0 when the ending can be reached, nothing soft-locks, every
// game scene and item can be reached and every solution holds; 1 otherwise;
// 2 for a usage error.
int exploreCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
                   std::ostream& err);

// map [--out FILE.dot]: the graph on standard output, or in FILE.dot and,
// when Graphviz is installed, rendered next to it as FILE.svg.
int mapCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err);

}  // namespace authoring
