// escape-desktop: the game in a window, with sound.
#include <iostream>
#include <string>
#include <vector>

#include "frontends/desktop/App.h"
#include "frontends/desktop/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    desktop::Options options;
    std::string error;
    // Rejected arguments give exit status 2 with the usage on stderr; help that was asked for goes
    // to stdout with status 0.
    if (!desktop::parseOptions(args, options, error)) {
        std::cerr << "escape-desktop: " << error << "\n" << desktop::kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << desktop::kUsage;
        return 0;
    }
    // The window's result becomes the exit status.
    return desktop::runWindow(options, std::cerr);
}
