// `escape play`: the game in a terminal, for sighted and screen-reader
// players alike. After every action the screen is described as plain lines
// (see ScreenText.h); a number taps that control.
#pragma once
#include <iosfwd>
#include <string>

namespace cli {

class Session;

// Plays until "q" or the end of the input; the saved game is flushed on the
// way out. Returns the exit status.
int playText(Session& session, std::istream& in, std::ostream& out);

// The inputs of `play`, for its own help and for `escape help`.
std::string playHelp();

}  // namespace cli
