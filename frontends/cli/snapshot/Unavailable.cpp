// The snapshot command of a build without SDL2, SDL2_ttf or SDL2_image.
#include <ostream>

#include "frontends/cli/SnapshotCommand.h"

namespace cli {

namespace {
const char* const kNotBuilt =
    "snapshot is not built: install libsdl2-dev, libsdl2-ttf-dev and libsdl2-image-dev (scripts/setup.sh) and build again";
}

int snapshotCommand(const SessionOptions&, const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "escape: " << kNotBuilt << "\n";
    return 1;
}

std::unique_ptr<ScriptSnapshots> scriptSnapshots(const std::string&, const Session&, std::string& error) {
    error = kNotBuilt;
    return nullptr;
}

}  // namespace cli
