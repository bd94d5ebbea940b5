// The desktop game: a window on the shared session, driven by real time.
#pragma once
#include <iosfwd>

#include "frontends/desktop/Options.h"

namespace desktop {

// Runs until the window is closed; the exit status of the program.
int runWindow(const Options& options, std::ostream& err);

}  // namespace desktop
