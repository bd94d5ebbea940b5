// A preferences store that lives only in memory: the test double, and the
// store of a run that was asked not to touch the disk.
#pragma once
#include "engine/services/prefs/TablePreferences.h"

namespace engine {

class MemoryPreferences : public TablePreferences {
public:
    void save() override { ++saves_; }
    // A saved game that cannot be read (for tests of what the player sees)
    // until `readFails` is cleared; the values are the table's either way.
    bool readFails = false;
    bool unreadable() const override { return readFails; }
    bool retryRead() override { return !readFails; }
    // Saves that fail (for tests of the notice the player sees).
    bool saveFails = false;
    bool saveFailing() const override { return saveFails; }
    // How many times save() was requested.
    int saveCount() const { return saves_; }

private:
    int saves_ = 0;
};

}  // namespace engine
