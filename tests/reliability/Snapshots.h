// Saved games that say which save they are: every value of generation g is
// g (integers) or "g<g>" (texts), over the keys of a real saved game, so that
// a loaded store is either one whole generation or a mix.
#pragma once
#include <string>

#include "engine/services/prefs/PrefsFile.h"

namespace reliability {

inline engine::PrefEntries generation(const engine::PrefEntries& keys, int g) {
    engine::PrefEntries out;
    for (const auto& [key, value] : keys) {
        if (std::holds_alternative<int>(value)) out.emplace_back(key, g);
        else out.emplace_back(key, "g" + std::to_string(g));
    }
    return out;
}

// The generation `entries` holds as a whole, 0 for no saved game, -1 for a mix.
inline int generationOf(const engine::PrefEntries& entries, const engine::PrefEntries& keys) {
    if (entries.empty()) return 0;
    for (int g = 1; g < 1000; ++g)
        if (entries == generation(keys, g)) return g;
    return -1;
}

}  // namespace reliability
