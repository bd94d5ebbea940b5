/*
 * Keeps the values in a vector in first-written order and maps each key to its position there, so
 * lookups go through the map while entries() exposes the order directly.
 */
#include "engine/services/prefs/PrefTable.h"

namespace engine {

void PrefTable::set(const std::string& key, PrefValue value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        // Overwriting in place keeps the position: setting a, b, then a again leaves a first.
        entries_[it->second].second = std::move(value);
        return;
    }
    // The size before the append is the new entry's position, so this must come first.
    index_[key] = entries_.size();
    entries_.emplace_back(key, std::move(value));
}

const PrefValue* PrefTable::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::string PrefTable::getString(const std::string& key, const std::string& fallback) const {
    const PrefValue* v = find(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return fallback;
    return std::get<std::string>(*v);
}

int PrefTable::getInt(const std::string& key, int fallback) const {
    const PrefValue* v = find(key);
    if (!v || !std::holds_alternative<int>(*v)) return fallback;
    return std::get<int>(*v);
}

void PrefTable::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace engine
