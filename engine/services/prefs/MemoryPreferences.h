// A preferences store that lives only in memory: the test double, and the
// store of a run that was asked not to touch the disk.
#pragma once
#include "engine/services/prefs/TablePreferences.h"

namespace engine {

class MemoryPreferences : public TablePreferences {
public:
    void save() override { ++saves_; }
    // How many times save() was requested.
    int saveCount() const { return saves_; }

private:
    int saves_ = 0;
};

}  // namespace engine
