// A preferences store that lives only in memory: the test double, and the
// store of a run that was asked not to touch the disk.
#pragma once
#include "engine/services/prefs/PrefTable.h"
#include "engine/services/prefs/Preferences.h"

namespace engine {

class MemoryPreferences : public Preferences {
public:
    void setString(const std::string& key, const std::string& value) override { table_.set(key, value); }
    void setInt(const std::string& key, int value) override { table_.set(key, value); }
    std::string getString(const std::string& key, const std::string& fallback = "") const override {
        return table_.getString(key, fallback);
    }
    int getInt(const std::string& key, int fallback = 0) const override { return table_.getInt(key, fallback); }
    bool hasKey(const std::string& key) const override { return table_.find(key) != nullptr; }
    void save() override { ++saves_; }
    std::vector<std::pair<std::string, PrefValue>> entries() const override { return table_.entries(); }

    // How many times save() was requested.
    int saveCount() const { return saves_; }

private:
    PrefTable table_;
    int saves_ = 0;
};

}  // namespace engine
