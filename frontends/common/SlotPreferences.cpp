#include "frontends/common/SlotPreferences.h"

#include "engine/services/Log.h"
#include "engine/services/prefs/PrefsFile.h"

namespace frontend {

SlotPreferences::SlotPreferences(std::unique_ptr<TextSlot> slot, engine::Log& log)
    : slot_(std::move(slot)), log_(log) {
    std::optional<std::string> stored = slot_->read();
    if (!stored) return;
    engine::PrefEntries loaded;
    std::string problem;
    if (!engine::decodePrefsFile(*stored, loaded, problem)) {
        std::string where, error;
        if (slot_->keepAside(*stored, where, error))
            log_.error("preferences: the saved game is damaged (" + problem + "); kept aside as " + where);
        else
            log_.error("preferences: the saved game is damaged (" + problem + ") and could not be kept aside (" +
                       error + ")");
        return;
    }
    for (auto& [key, value] : loaded) table_.set(key, std::move(value));
}

void SlotPreferences::save() {
    std::string error;
    if (!slot_->write(engine::encodePrefsFile(table_.entries()), error))
        log_.error("preferences: could not save the game (" + error + "); the last saved copy is kept");
}

}  // namespace frontend
