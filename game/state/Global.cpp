// Global: creation of the single live game-state record and the new-game
// reset. The saved game (OnSave, OnLoad) is in SavedGame.cpp.
#include "game/state/Global.h"

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "engine/services/platform/Platform.h"
#include "engine/services/prefs/Preferences.h"
#include "game/state/ProgressFlags.h"

thread_local engine::Ref<Global> Global::instance;

namespace {
constexpr int kItemCount = 20;
constexpr int kPass1Wheels = 4;
constexpr int kPass2Wheels = 5;
}  // namespace

void Global::onCreate() {
    if (!instance) {
        instance = self<Global>();
        world().keepAcrossLoads(object());
    } else {
        world().destroy(object());
    }
    totalItems = kItemCount;
    // The language the player chose last time (in the saved game), else the
    // system's: so the splash and the title speak it before Continue loads
    // the rest.
    engine::Preferences& prefs = world().prefs();
    bool systemJapanese = engine::languageOfCode(world().platform().systemLanguage()) == engine::Language::Japanese;
    setJapanese(prefs.hasKey("jpn") ? prefs.getInt("jpn") != 0 : systemJapanese);
    status.assign(kItemCount, "");
    pass1.assign(kPass1Wheels, 0);
    pass2.assign(kPass2Wheels, 0);
    FormatGlobal();
}

void Global::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void Global::FormatGlobal() {
    load = false;
    presentScene = "room1";
    for (const ProgressFlag& flag : progressFlags()) this->*flag.member = false;
    pass1.assign(pass1.size(), 0);
    pass2.assign(pass2.size(), 0);
}

void Global::setJapanese(bool japanese) {
    jpn = japanese;
    // Only the live record speaks for the game: a copy on its way out does not.
    if (instance.get() == this)
        world().locale().setLanguage(japanese ? engine::Language::Japanese : engine::Language::English);
}

std::string Global::text(const std::string& japanese, const std::string& english) {
    return instance && instance->jpn ? japanese : english;
}

std::string Global::itemStatus(int itemNumber) {
    if (!instance || itemNumber < 0 || itemNumber >= int(instance->status.size())) return "";
    return instance->status[itemNumber];
}

void Global::describe(engine::TypeBuilder<Global>& t) {
    t.op("FormatGlobal", &Global::FormatGlobal);
    t.op("OnSave", &Global::OnSave);
    t.op("OnLoad", &Global::OnLoad);
}
