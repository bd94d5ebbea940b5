// A preferences store whose values live in a PrefTable; the stores differ
// only in what save() does with them.
#pragma once
#include "engine/services/prefs/PrefTable.h"
#include "engine/services/prefs/Preferences.h"

namespace engine {

class TablePreferences : public Preferences {
public:
    void setString(const std::string& key, const std::string& value) override { table_.set(key, value); }
    void setInt(const std::string& key, int value) override { table_.set(key, value); }
    std::string getString(const std::string& key, const std::string& fallback = "") const override {
        return table_.getString(key, fallback);
    }
    int getInt(const std::string& key, int fallback = 0) const override { return table_.getInt(key, fallback); }
    bool hasKey(const std::string& key) const override { return table_.find(key) != nullptr; }
    std::vector<std::pair<std::string, PrefValue>> entries() const override { return table_.entries(); }

protected:
    PrefTable table_;
};

}  // namespace engine
