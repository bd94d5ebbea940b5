// libFuzzer target: the saved-game decoder. Any bytes must decode or be
// refused without a crash, and whatever decodes must survive a round trip
// through the encoder unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/prefs/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    engine::PrefEntries entries, again;
    std::string error;
    std::vector<std::string> repairs;
    if (!engine::decodePrefsFile(file, entries, error, repairs)) return 0;
    if (!engine::decodePrefsFile(engine::encodePrefsFile(entries), again, error, repairs) || again != entries ||
        !repairs.empty())
        std::abort();
    return 0;
}
