// A preferences store kept whole as one text value of a key-value storage
// (the browser's localStorage). Every save writes the entire store as one
// value in the saved-game file format (PrefsFile), so a save replaces the
// old value or fails and leaves it; the checksum tells a damaged value from
// a good one. A damaged value is logged and copied aside, and the game
// starts without a saved game instead of on half of one; a value with one
// bad key loads the others and is copied aside too.
//
// A value that cannot be read (the storage refused) is not damage: it is
// never written over. retryRead() tries again; a save tries once more
// first, copies the value aside when it now reads, and otherwise fails.
#pragma once
#include <memory>
#include <string>

#include "engine/services/prefs/FileSystem.h"
#include "engine/services/prefs/TablePreferences.h"

namespace engine {
class Log;
}

namespace frontend {

class TextSlot {
public:
    virtual ~TextSlot() = default;
    // Missing when there is no value; Failed with `error` when the storage
    // refused to be read.
    virtual engine::ReadResult read(std::string& value, std::string& error) = 0;
    // False with `error` when the storage refused (full, disabled).
    virtual bool write(const std::string& value, std::string& error) = 0;
    // Keeps a damaged value where no save overwrites it; `where` names it.
    virtual bool keepAside(const std::string& value, std::string& where, std::string& error) = 0;
};

class SlotPreferences : public engine::TablePreferences {
public:
    // Loads the slot at once; the log must outlive the store.
    SlotPreferences(std::unique_ptr<TextSlot> slot, engine::Log& log);
    void save() override;
    bool unreadable() const override { return unreadable_; }
    bool retryRead() override;
    bool saveFailing() const override { return saveFailing_; }

private:
    // Loads the slot into the table; false while it cannot be read.
    bool load();
    void keepAside(const std::string& value, const std::string& why);

    std::unique_ptr<TextSlot> slot_;
    engine::Log& log_;
    bool unreadable_ = false;
    bool saveFailing_ = false;
};

}  // namespace frontend
