/*
 * Keeps the saved game as a table of keys that is loaded from a text slot and written back to it
 * whole. While a failed read leaves unreadable_ set, save must get an answer from the slot before
 * it may write. Values that are damaged or needed repairs are passed to keepAside, so that a later
 * write does not take the only copy.
 */
#include "frontends/common/SlotPreferences.h"

#include "engine/core/Log.h"
#include "engine/services/prefs/PrefsFile.h"

namespace frontend {

SlotPreferences::SlotPreferences(std::unique_ptr<TextSlot> slot, engine::Log& log)
    : slot_(std::move(slot)), log_(log) {
    // load() returns false only when the slot could not be read; a missing or damaged value counts
    // as answered and leaves the table as it was.
    unreadable_ = !load();
}

bool SlotPreferences::load() {
    std::string stored, error;
    engine::ReadResult read = slot_->read(stored, error);
    if (read == engine::ReadResult::Missing) return true;
    if (read == engine::ReadResult::Failed) {
        log_.error("preferences: the saved game cannot be read (" + error + "); it is left as it is");
        return false;
    }
    // Decoded apart from table_, so that a value that fails to decode changes no key.
    engine::PrefEntries loaded;
    std::vector<std::string> repairs;
    if (!engine::decodePrefsFile(stored, loaded, error, repairs)) {
        keepAside(stored, "the saved game is damaged (" + error + ")");
        return true;
    }
    for (const std::string& repair : repairs) log_.error("preferences: the saved game: " + repair);
    if (!repairs.empty()) keepAside(stored, "the other keys of the saved game are loaded");
    table_.clear();
    for (auto& [key, value] : loaded) table_.set(key, std::move(value));
    return true;
}

// A copy that cannot be made is only logged; the callers carry on either way.
void SlotPreferences::keepAside(const std::string& value, const std::string& why) {
    std::string where, error;
    if (slot_->keepAside(value, where, error))
        log_.error("preferences: " + why + "; the original is kept aside as " + where);
    else
        log_.error("preferences: " + why + "; the original could not be kept aside (" + error + ")");
}

bool SlotPreferences::retryRead() {
    // load() runs only while unreadable_ is set, so a call after a good read leaves the table
    // alone.
    if (unreadable_ && load()) {
        unreadable_ = false;
        log_.info("preferences: the saved game was read on retry");
    }
    return !unreadable_;
}

void SlotPreferences::save() {
    std::string error;
    if (unreadable_) {
        // The game goes on without the value it could not read: keep a copy
        // of it before the first write replaces it.
        std::string stored;
        // A missing value passes this check and leaves `stored` empty, so there is nothing to keep
        // aside.
        if (slot_->read(stored, error) == engine::ReadResult::Failed) {
            log_.error("preferences: could not save the game: the saved game cannot be read (" + error +
                       ") and is not written over");
            saveFailing_ = true;
            return;
        }
        if (!stored.empty()) keepAside(stored, "the game saves without the saved game it could not read");
        // Cleared before the write, so that if the write fails the next save does not keep a
        // second copy aside.
        unreadable_ = false;
    }
    if (!slot_->write(engine::encodePrefsFile(table_.entries()), error)) {
        log_.error("preferences: could not save the game (" + error + "); the last saved copy is kept");
        saveFailing_ = true;
        return;
    }
    // Logged only on the first good save after a failure.
    if (saveFailing_) log_.info("preferences: the game is saved again");
    saveFailing_ = false;
}

}  // namespace frontend
