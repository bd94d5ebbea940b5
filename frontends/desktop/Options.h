// The command line of escape-desktop.
#pragma once
#include <string>
#include <vector>

namespace desktop {

extern const char* const kUsage;

struct Options {
    std::string contentDir;          // empty: the content built into the program
    std::string savePath;            // empty: the saved game stays in memory
    std::string language;            // "ja" or "en"; empty: the system language
    std::string firstScene = "splash";
    std::string font;                // empty: look for a Japanese system font
    bool echoLog = false;
    bool help = false;
    // F1 opens the debug console; off for players, who should never land in it by chance.
    bool debug = false;
    // Saves the window as a BMP file after this many seconds and quits
    // (checking the look of the game without a person at the screen).
    std::string screenshot;
    double screenshotAfter = 3;
    // Prints when the first frame and the first whole picture were shown, as
    // seconds since the epoch on standard output (timing the start from outside).
    bool startTimes = false;
};

// False with `error` for a usage error.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

}  // namespace desktop
