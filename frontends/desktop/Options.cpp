#include "frontends/desktop/Options.h"

#include <cstdlib>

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
    "  --log           echo the engine log to standard error\n";

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    o.savePath = frontend::defaultSavePath();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string seconds;
        if (a == "--content") {
            if (!value(o.contentDir)) return false;
        } else if (a == "--save") {
            if (!value(o.savePath)) return false;
        } else if (a == "--no-save") {
            o.savePath.clear();
        } else if (a == "--lang") {
            if (!value(o.language)) return false;
            if (o.language != "ja" && o.language != "en") {
                error = "--lang takes ja or en";
                return false;
            }
        } else if (a == "--scene") {
            if (!value(o.firstScene)) return false;
        } else if (a == "--font") {
            if (!value(o.font)) return false;
        } else if (a == "--log") {
            o.echoLog = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--after") {
            if (!value(seconds)) return false;
            char* end = nullptr;
            o.screenshotAfter = std::strtod(seconds.c_str(), &end);
            if (end == seconds.c_str() || *end || o.screenshotAfter < 0) {
                error = "--after takes a number of seconds";
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    return true;
}

}  // namespace desktop
