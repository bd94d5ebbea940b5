// libFuzzer target: `escape run` scripts on the real game. Any script must
// run or stop at a line it cannot carry out, never crash or hang. One
// session serves every input; a script that leaves the game in a state the
// next one cannot start from is itself a finding.
#include <cstdint>
#include <sstream>
#include <string>

#include "frontends/cli/ScriptRunner.h"
#include "frontends/cli/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static cli::Session* session = [] {
        auto* s = new cli::Session;
        cli::SessionOptions options;
        options.language = "en";
        std::string error;
        if (!s->open(options, error) || !s->boot("splash")) std::abort();
        return s;
    }();
    // The log keeps every line; a long run would only measure its growth.
    session->log().clear();
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    cli::runScript(*session, script, "fuzzed", out, err);
    return 0;
}
