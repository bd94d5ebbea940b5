/*
 * Turns the program's arguments into `Options` through one table that holds both the shared
 * front-end options and the ones added here. Shared values gather in a temporary and are copied
 * over only after the whole parse succeeds, while the options added here write straight into `o`.
 * Callers should therefore rely on `o` only after a true result.
 */
#include "frontends/desktop/Options.h"

#include <cstdlib>

#include "frontends/common/CommandLine.h"
#include "frontends/common/SaveFile.h"

namespace desktop {

const char* const kUsage =
    "usage: escape-desktop [options]\n"
    "  --content DIR   use the content pack in DIR instead of the built-in one\n"
    "  --save FILE     keep the saved game in FILE (default: the user's data folder)\n"
    "  --no-save       keep the saved game in memory only\n"
    "  --lang ja|en    the system language the game sees\n"
    "  --scene NAME    start in this top-level scene instead of splash\n"
    "  --font FILE     draw text with this font (it must have Japanese glyphs)\n"
    "  --log           echo the engine log to standard error\n"
    "  --debug         F1 opens a debug console over the game: goto, give, call, dump,\n"
    "                  reload (reads the --content folder again), help; Escape closes it\n";

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    frontend::SharedOptions shared;
    frontend::OptionTable table;
    frontend::addSharedOptions(table, shared);
    table.text("--font", o.font)
        .flag("--debug", [&o] { o.debug = true; })
        .flag("--help", [&o] { o.help = true; })
        .flag("-h", [&o] { o.help = true; })
        .text("--screenshot", o.screenshot)
        .flag("--start-times", [&o] { o.startTimes = true; })
        .value("--after", [&o](const std::string& seconds, std::string& failure) {
            char* end = nullptr;
            o.screenshotAfter = std::strtod(seconds.c_str(), &end);
            // `end` marks where the number stopped: "2.5" is used up whole and passes, "abc"
            // leaves `end` at the start and "3s" leaves an "s" behind, so both fail, as does "-1".
            if (end == seconds.c_str() || *end || o.screenshotAfter < 0) {
                failure = "--after takes a number of seconds";
                return false;
            }
            return true;
        });
    if (!table.parse(args, 0, [](const std::string& arg, std::string& failure) {
            failure = "unknown argument " + arg;
            return false;
        }, error))
        return false;
    o.contentDir = shared.contentDir;
    // --no-save wins over --save, and its empty path means memory only; the default path is looked
    // up only when neither was given.
    o.savePath = shared.noSave ? "" : shared.saveGiven ? shared.savePath : frontend::defaultSavePath();
    o.language = shared.language;
    o.firstScene = shared.firstScene;
    o.echoLog = shared.echoLog;
    return true;
}

}  // namespace desktop
