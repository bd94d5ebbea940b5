// Starting other programs without a shell: the browser launcher. Arguments
// go to the program as they are, so an address can never be read as a
// command.
#pragma once
#include <string>
#include <vector>

namespace desktop {

// Starts `argv` and leaves it running; false with `error` when it cannot
// be started (not installed, say).
bool startProgram(const std::vector<std::string>& argv, std::string& error);

}  // namespace desktop
