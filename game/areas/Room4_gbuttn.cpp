// Room4_gbuttn: a button of the four-button panel (see Room4_gbuttn.h).
#include "game/areas/Room4_gbuttn.h"

#include "game/areas/AreaSetup.h"
#include "game/navigation/MoveMethod.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {

// The cycle values in order; a press moves one on, "d" back to "a".
const std::string kCycle = "abcd";

enum class FlagWrite { None, Clear, Set };

// Per panel button: its cycle field, its correctness flag and what each step
// (a to b, b to c, c to d, d to a) writes to it. The flag is true exactly in
// the button's correct position: button 1 none, 2 two, 3 three, 4 one press
// (modulo four).
struct PanelButton {
    std::string Room4_gbuttn::*cycle;
    bool Global::*flag;
    FlagWrite writes[4];
};

}  // namespace

void Room4_gbuttn::onCreate() {
    using namespace areas;
    applySetup<Room4_gbuttn>(*this, {
                                        {&Room4_gbuttn::Gstart, SetupEffect::Show},
                                        {&Room4_gbuttn::Gbtn1, SetupEffect::Hide},
                                        {&Room4_gbuttn::Gbtn2, SetupEffect::Hide},
                                        {&Room4_gbuttn::Gbtn3, SetupEffect::Hide},
                                        {&Room4_gbuttn::Gbtn4, SetupEffect::Hide},
                                    });
    Global& g = *Global::instance;
    g.g1 = true;
    g.g2 = g.g3 = g.g4 = false;
}

void Room4_gbuttn::onStart() { flga = flgb = flgc = flgd = "a"; }

void Room4_gbuttn::ChangeGbtn1() { press(0); }
void Room4_gbuttn::ChangeGbtn2() { press(1); }
void Room4_gbuttn::ChangeGbtn3() { press(2); }
void Room4_gbuttn::ChangeGbtn4() { press(3); }

void Room4_gbuttn::press(int button) {
    using W = FlagWrite;
    static const PanelButton kButtons[4] = {
        {&Room4_gbuttn::flga, &Global::g1, {W::Clear, W::None, W::None, W::Set}},
        {&Room4_gbuttn::flgb, &Global::g2, {W::None, W::Set, W::Clear, W::None}},
        {&Room4_gbuttn::flgc, &Global::g3, {W::None, W::None, W::Set, W::Clear}},
        {&Room4_gbuttn::flgd, &Global::g4, {W::Set, W::Clear, W::None, W::None}},
    };
    const PanelButton& rule = kButtons[button];
    std::string& value = this->*rule.cycle;
    const size_t step = value.size() == 1 ? kCycle.find(value[0]) : std::string::npos;
    if (step == std::string::npos) return;

    const engine::Ref<engine::SceneObject>* pictures[4] = {&Gbtn1, &Gbtn2, &Gbtn3, &Gbtn4};
    if (step == 0) hide(Gstart);
    hide(*pictures[(step + 3) % 4]);
    show(*pictures[step]);

    bool& flag = (*Global::instance).*rule.flag;
    if (rule.writes[step] != W::None) flag = rule.writes[step] == W::Set;
    value = std::string(1, kCycle[(step + 1) % 4]);
    AudioManager::play(16);
}

void Room4_gbuttn::GbuttonEnter() {
    Global& g = *Global::instance;
    if (g.g1 && g.g2 && g.g3 && g.g4) {
        AudioManager::play(4);
        g.po9 = true;
        MoveMethod::run(*this, "GotoDave1_1a");
    } else {
        AudioManager::play(2);
    }
}

void Room4_gbuttn::describe(engine::TypeBuilder<Room4_gbuttn>& t) {
    t.field("Gstart", &Room4_gbuttn::Gstart);
    t.field("Gbtn1", &Room4_gbuttn::Gbtn1);
    t.field("Gbtn2", &Room4_gbuttn::Gbtn2);
    t.field("Gbtn3", &Room4_gbuttn::Gbtn3);
    t.field("Gbtn4", &Room4_gbuttn::Gbtn4);
    t.op("ChangeGbtn1", &Room4_gbuttn::ChangeGbtn1);
    t.op("ChangeGbtn2", &Room4_gbuttn::ChangeGbtn2);
    t.op("ChangeGbtn3", &Room4_gbuttn::ChangeGbtn3);
    t.op("ChangeGbtn4", &Room4_gbuttn::ChangeGbtn4);
    t.op("GbuttonEnter", &Room4_gbuttn::GbuttonEnter);
}
