// The `escape` command line: options, subcommands and exit statuses
// (0 fine, 1 a failed script or invalid content, 2 a usage error).
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// `args` are the words after the program name.
int runMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
