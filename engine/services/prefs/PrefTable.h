// The in-memory table behind every preferences store: values by key in the
// order keys were first written.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/prefs/Preferences.h"

namespace engine {

class PrefTable {
public:
    void set(const std::string& key, PrefValue value);
    const PrefValue* find(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    int getInt(const std::string& key, int fallback) const;
    const std::vector<std::pair<std::string, PrefValue>>& entries() const { return entries_; }
    void clear();

private:
    std::vector<std::pair<std::string, PrefValue>> entries_;
    std::map<std::string, size_t> index_;
    size_t next_ = 0;  // the entry after the one set last
};

}  // namespace engine
