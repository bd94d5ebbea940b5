// The saved game: Global's state and the two sound switches as 83 keyed
// values in the preferences store, written in one fixed order.
//
// Two situations the plain format does not cover are handled here:
// - A save before any game has been started or continued in this run (no
//   inventory bar has allocated `positions` yet, e.g. the sound toggle of a
//   settings window on the title screen) writes only the settings keys.
//   The record in memory is still the fresh one of creation, and writing it
//   would replace the player's saved game with an empty game in "room1".
// - A damaged store (edited by hand, a half-written file of an old build)
//   still loads. Values keep their stored meaning wherever that is safe;
//   a slot entry that is no item number or repeats an earlier slot's item
//   loads as an empty slot, and a wheel outside 0..9 loads as 0, because
//   the inventory bar and the locks index their pictures with them.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "game/state/Global.h"
#include "game/state/ProgressFlags.h"
#include "game/state/SoundSwitches.h"

thread_local SoundSwitches SoundSwitches::live;

namespace {

std::string indexed(const char* prefix, size_t i) { return prefix + std::to_string(i); }

void saveSettings(engine::Preferences& prefs, bool jpn) {
    prefs.setInt("jpn", jpn ? 1 : 0);
    // Without a sound component the stored switches stay as they are.
    const SoundSwitches& sound = SoundSwitches::live;
    prefs.setInt("se", sound.se ? (*sound.se ? 1 : 0) : prefs.getInt("se", 1));
    prefs.setInt("bgm", sound.bgm ? (*sound.bgm ? 1 : 0) : prefs.getInt("bgm", 1));
}

void loadWheels(engine::Preferences& prefs, engine::Log& log, const char* prefix, std::vector<int>& wheels) {
    for (size_t i = 0; i < wheels.size(); ++i) {
        int value = prefs.getInt(indexed(prefix, i));
        if (value < 0 || value > 9) {
            log.error("saved game: " + indexed(prefix, i) + " holds " + std::to_string(value) +
                      ", not a digit; the wheel is loaded as 0");
            value = 0;
        }
        wheels[i] = value;
    }
}

}  // namespace

void Global::OnSave() {
    engine::Preferences& prefs = world().prefs();
    if (positions.empty()) {
        saveSettings(prefs, jpn);
        prefs.save();
        return;
    }
    for (size_t i = 0; i < status.size(); ++i) prefs.setString(indexed("status", i), status[i]);
    for (size_t i = 0; i < positions.size(); ++i) prefs.setInt(indexed("positions", i), positions[i]);
    prefs.setString("presentScene", presentScene);
    saveSettings(prefs, jpn);
    for (const ProgressFlag& flag : progressFlags())
        if (flag.saved) prefs.setInt(flag.key, this->*flag.member ? 1 : 0);
    for (size_t i = 0; i < pass1.size(); ++i) prefs.setInt(indexed("pass1", i), pass1[i]);
    for (size_t i = 0; i < pass2.size(); ++i) prefs.setInt(indexed("pass2", i), pass2[i]);
    prefs.save();
}

void Global::OnLoad() {
    engine::Preferences& prefs = world().prefs();
    engine::Log& log = world().log();
    for (size_t i = 0; i < status.size(); ++i) status[i] = prefs.getString(indexed("status", i));
    for (size_t i = 0; i < positions.size(); ++i) {
        int item = prefs.getInt(indexed("positions", i));
        bool heldEarlier = item != -1 && std::find(positions.begin(), positions.begin() + i, item) != positions.begin() + i;
        if (item < -1 || item >= totalItems || heldEarlier) {
            log.error("saved game: " + indexed("positions", i) + " holds " + std::to_string(item) +
                      (heldEarlier ? ", an item already in an earlier slot" : ", not an item number") +
                      "; the slot is loaded empty");
            item = -1;
        }
        positions[i] = item;
    }
    presentScene = prefs.getString("presentScene");
    setJapanese(prefs.getInt("jpn") != 0);
    for (const ProgressFlag& flag : progressFlags())
        if (flag.saved) this->*flag.member = prefs.getInt(flag.key) != 0;
    loadWheels(prefs, log, "pass1", pass1);
    loadWheels(prefs, log, "pass2", pass2);
    load = false;
}
