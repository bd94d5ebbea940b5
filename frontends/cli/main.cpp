// The escape command: play, run, validate.
#include <iostream>
#include <string>
#include <vector>

#include "frontends/cli/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runMain(args, std::cin, std::cout, std::cerr);
}
