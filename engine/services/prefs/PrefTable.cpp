#include "engine/services/prefs/PrefTable.h"

namespace engine {

void PrefTable::set(const std::string& key, PrefValue value) {
    // A save writes the same keys in the same order every time: the entry
    // after the one set last is looked at first, before the index.
    if (next_ < entries_.size() && entries_[next_].first == key) {
        entries_[next_++].second = std::move(value);
        return;
    }
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        next_ = it->second + 1;
        return;
    }
    index_[key] = entries_.size();
    entries_.emplace_back(key, std::move(value));
    next_ = entries_.size();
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
    next_ = 0;
}

}  // namespace engine
