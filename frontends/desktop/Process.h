// Starting other programs without a shell: the browser launcher and the
// font lookup. Arguments go to the program as they are, so an address or a
// font name can never be read as a command.
#pragma once
#include <string>
#include <vector>

namespace desktop {

// Starts `argv` and leaves it running; false with `error` when it cannot
// be started (not installed, say).
bool startProgram(const std::vector<std::string>& argv, std::string& error);
// Runs `argv` to its end and returns what it printed; false when it could
// not be run or did not exit with status 0.
bool runProgram(const std::vector<std::string>& argv, std::string& output);

}  // namespace desktop
