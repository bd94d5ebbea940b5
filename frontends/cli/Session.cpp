// The cli's choices for a session: where the saved game lives and what
// opening a web address means in a terminal.
#include "frontends/cli/Session.h"

#include <ostream>

namespace cli {

bool Session::open(const SessionOptions& options, std::string& error) {
    frontend::SessionOptions shared;
    shared.contentDir = options.contentDir;
    shared.language = options.language;
    shared.logEcho = options.logEcho;
    shared.storage = options.saveReadOnly ? frontend::savedGameCopy(options.savePath)
                                          : frontend::saveFileStorage(options.savePath);
    std::ostream* out = options.out;
    shared.launcher = [out](const std::string& url) {
        if (out) *out << "open in your browser: " << url << "\n";
    };
    return GameSession::open(shared, error);
}

bool Session::openContent(SessionOptions options, std::ostream& err) {
    options.savePath.clear();
    std::string error;
    if (open(options, error)) return true;
    err << "escape: " << error << "\n";
    return false;
}

}  // namespace cli
