// The flag table; its order is the order of the flag keys in the saved game.
#include "game/state/ProgressFlags.h"

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its entries point to members of the class, not into one object, so the same constant
// table serves the Global of each thread.
const std::vector<ProgressFlag>& progressFlags() {
    // A flag without an entry here would be neither saved, loaded nor reset. With ta1 set, OnSave
    // writes 1 under "ta1"; g1 has false in its last column, so saving and loading pass it over,
    // while FormatGlobal still clears it.
    static const std::vector<ProgressFlag> flags = {
        {"ta1", &Global::ta1, true},     {"ta2", &Global::ta2, true},     {"ta3", &Global::ta3, true},
        {"ta4", &Global::ta4, true},     {"ta5", &Global::ta5, true},     {"ta6", &Global::ta6, true},
        {"ta7", &Global::ta7, true},     {"ta8", &Global::ta8, true},     {"ta9", &Global::ta9, true},
        {"ta10", &Global::ta10, true},   {"po1", &Global::po1, true},     {"po2", &Global::po2, true},
        {"po3", &Global::po3, true},     {"po4", &Global::po4, true},     {"po5", &Global::po5, true},
        {"po6", &Global::po6, true},     {"po7", &Global::po7, true},     {"po8", &Global::po8, true},
        {"po9", &Global::po9, true},     {"po10", &Global::po10, true},   {"po11", &Global::po11, true},
        {"po12", &Global::po12, true},   {"hi1", &Global::hi1, true},     {"hi2", &Global::hi2, true},
        {"hi2a", &Global::hi2a, true},   {"hi3", &Global::hi3, true},     {"hi4", &Global::hi4, true},
        {"hi5", &Global::hi5, true},     {"hi6", &Global::hi6, true},     {"hi7", &Global::hi7, true},
        {"hi8", &Global::hi8, true},     {"hi9", &Global::hi9, true},     {"hi10", &Global::hi10, true},
        {"hi11", &Global::hi11, true},   {"hi12", &Global::hi12, true},   {"s1", &Global::s1, true},
        {"s2", &Global::s2, true},       {"s3", &Global::s3, true},       {"pass1ok", &Global::pass1ok, true},
        {"pass2ok", &Global::pass2ok, true},
        {"g1", &Global::g1, false},      {"g2", &Global::g2, false},      {"g3", &Global::g3, false},
        {"g4", &Global::g4, false},
    };
    return flags;
}
