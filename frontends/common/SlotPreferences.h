// A preferences store kept whole as one text value of a key-value storage
// (the browser's localStorage). Every save writes the entire store as one
// value in the saved-game file format (PrefsFile), so a save replaces the
// old value or fails and leaves it; the checksum tells a damaged value from
// a good one. A damaged value is logged and copied aside, and the game
// starts without a saved game instead of on half of one.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/services/prefs/TablePreferences.h"

namespace engine {
class Log;
}

namespace frontend {

class TextSlot {
public:
    virtual ~TextSlot() = default;
    // The stored value; empty when there is none.
    virtual std::optional<std::string> read() = 0;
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

private:
    std::unique_ptr<TextSlot> slot_;
    engine::Log& log_;
};

}  // namespace frontend
