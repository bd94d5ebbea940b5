// The navigation commands with conditions; the plain ones are rows of
// content/navigation.json.
//
// [SECTION] Rule-building helpers
// [SECTION] Plain commands: the target is the name without "Goto", first letter lower case
// [SECTION] Commands with conditions, by region
#include "game/navigation/Commands.h"

#include <cctype>

namespace {

// [SECTION] Rule-building helpers ------------------------------------------------

CommandTest from(const char* scene) { return {CommandTest::From, scene}; }
// The empty string only fills the scene member, because the braces initialize CommandTest in
// declaration order: kind, scene, item, flag. Reordering those members would break these helpers.
CommandTest used(int item) { return {CommandTest::ItemUsed, "", item}; }
CommandTest notUsed(int item) { return {CommandTest::ItemNotUsed, "", item}; }
CommandTest notFound(int item) { return {CommandTest::ItemNotFound, "", item}; }
// Stores which bool of Global to look at, not its value, so the table can be built once and the
// flag read when the command runs. The -1 keeps the item member at its default of no item.
CommandTest isSet(bool Global::*flag) { return {CommandTest::FlagSet, "", -1, flag}; }
CommandTest notSet(bool Global::*flag) { return {CommandTest::FlagNotSet, "", -1, flag}; }
CommandTest modoriIs(const char* scene) { return {CommandTest::ModoriIs, scene}; }

// Here the second value is the sound number, since CommandEffect is laid out as kind, sound, flag,
// scene.
CommandEffect sound(int number) { return {CommandEffect::Sound, number}; }
CommandEffect playBgm() { return {CommandEffect::PlayBgm}; }
CommandEffect playBgm2() { return {CommandEffect::PlayBgm2}; }
CommandEffect stopBgm() { return {CommandEffect::StopBgm}; }
CommandEffect stopBgm2() { return {CommandEffect::StopBgm2}; }
// The 0 fills the unused sound member so that the flag pointer lands in its own place.
CommandEffect set(bool Global::*flag) { return {CommandEffect::SetFlag, 0, flag}; }
CommandEffect clear(bool Global::*flag) { return {CommandEffect::ClearFlag, 0, flag}; }
// Sound and flag are filled with 0 and nullptr to reach the scene member, which holds the name
// that a modoriIs test compares with later, as GotoUemodori does for "dave3".
CommandEffect modori(const char* scene) { return {CommandEffect::SetModori, 0, nullptr, scene}; }

// Naming the empty list makes a deliberate refusal visible in the table. The rules that use it
// also have empty effects, so a blocked command makes no sound and sets no flag.
const std::vector<std::string> stay;  // no move: the command does nothing

// The lists are taken by value and moved into the rule, so the strings built for each table row
// are not copied a second time here. All tests must hold for the rule to apply.
CommandRule when(std::vector<CommandTest> tests, std::vector<CommandEffect> effects, std::vector<std::string> moves) {
    return {std::move(tests), std::move(effects), std::move(moves)};
}
// With no tests this rule always holds, so it belongs at the end of a command: rules are tried in
// order, and one placed after it would never be reached.
CommandRule otherwise(std::vector<CommandEffect> effects, std::vector<std::string> moves) {
    return {{}, std::move(effects), std::move(moves)};
}

// [SECTION] Plain commands -------------------------------------------------------

}  // namespace

// Checks the form of the name only, not whether such a scene exists: "GotoNaka2_3key" passes,
// while "Goto", "Gotonaka1" and "Goto1" fail.
bool isPlainCommandName(const std::string& command) {
    // Five characters are the minimum, "Goto" plus one, which also guarantees that command[4]
    // exists for the test at the end.
    if (command.size() < 5 || command.compare(0, 4, "Goto") != 0) return false;
    for (size_t i = 4; i < command.size(); ++i) {
        // The character functions of <cctype> are undefined for negative values other than EOF,
        // and a plain char can be negative for non-ASCII bytes, hence the cast.
        unsigned char c = static_cast<unsigned char>(command[i]);
        if (!std::isalnum(c) && c != '_') return false;
    }
    return std::isupper(static_cast<unsigned char>(command[4])) != 0;
}

// Expects a name that isPlainCommandName accepts. A command shorter than four characters makes
// substr throw, and "Goto" alone would leave no first letter to change.
NavigationCommand plainCommand(const std::string& command) {
    std::string scene = command.substr(4);
    // Only the first letter changes; the rest is kept as written, so "GotoKawa3_anime" would give
    // "kawa3_anime".
    scene[0] = char(std::tolower(static_cast<unsigned char>(scene[0])));
    return {command, {otherwise({}, {scene})}};
}

// [SECTION] Commands with conditions ---------------------------------------------
// Sound 4 or 17 opens a view, sound 5 leaves an opened one.

std::vector<NavigationCommand> conditionalCommands() {
    // Rule order matters where tests overlap or a fallback follows. GotoDave1_1a shows "dave1_1a"
    // when po9 is set, "dave1_2" when it is not but item 15 is used, and "dave1_2x" otherwise.
    // GotoHasi5 has no fallback: item 11 not used gives "hasi5"; once used, "hasi5a", followed by
    // "hasi4" if po4 is set. A target may differ from the command's name: GotoNaka2_3 goes to
    // "naka2_2" once item 9 is used. Effects run in sequence too, so GotoCube3 from "cube2" stops
    // the first music before starting the second.
    return {
        // room, koya, niwa
        {"GotoRoom3", {when({from("cube4")}, {clear(&Global::ta10), stopBgm2(), playBgm()}, {"room3"}),
                       otherwise({}, {"room3"})}},
        {"GotoKoya5", {when({from("koya4"), used(4)}, {sound(7)}, {"koya5"}), otherwise({}, {"koya5"})}},
        {"GotoKoya7", {when({from("koya7b")}, {sound(5)}, {"koya7"}), otherwise({}, {"koya7"})}},
        {"GotoKoya7b", {when({isSet(&Global::po1)}, {sound(4)}, {"koya7b"}), otherwise({}, {"koya7c"})}},
        {"GotoKoya8b", {when({used(10)}, {}, stay), otherwise({}, {"koya8b"})}},
        {"GotoKoya8c", {otherwise({sound(19)}, {"koya8c"})}},
        {"GotoNiwa3", {when({used(10)}, {}, {"niwa3"}), otherwise({}, stay)}},
        // naka
        {"GotoNaka2_1", {when({from("naka2_2")}, {sound(5)}, {"naka2_1"}), otherwise({}, {"naka2_1"})}},
        {"GotoNaka2_2", {when({used(9)}, {sound(4)}, {"naka2_2"}), otherwise({}, stay)}},
        {"GotoNaka2_3", {when({used(9)}, {sound(4)}, {"naka2_2"}), otherwise({}, {"naka2_3"})}},
        {"GotoNaka2_5", {when({from("naka2_6")}, {sound(5)}, {"naka2_5"}), otherwise({}, {"naka2_5"})}},
        {"GotoNaka2_6", {when({isSet(&Global::po2)}, {sound(4)}, {"naka2_6"}), otherwise({}, {"naka2_4"})}},
        {"GotoNaka2_7", {when({from("naka2_7a")}, {sound(5)}, {"naka2_7"}), otherwise({}, {"naka2_7"})}},
        {"GotoNaka2_7a", {when({notFound(6)}, {sound(8)}, {"naka2_7a"}), otherwise({}, stay)}},
        {"GotoNaka3", {when({used(8)}, {set(&Global::ta2)}, {"naka3"}), otherwise({}, {"naka3"})}},
        {"GotoNaka3_2", {when({notFound(7)}, {sound(19)}, {"naka3_2"}), otherwise({}, stay)}},
        {"GotoNaka3_4b", {otherwise({sound(15)}, {"naka3_4b"})}},
        // hasi, kawa
        {"GotoHasi5", {when({notUsed(11)}, {}, {"hasi5"}),
                       when({used(11), notSet(&Global::po4)}, {}, {"hasi5a"}),
                       when({used(11), isSet(&Global::po4)}, {}, {"hasi5a", "hasi4"})}},
        {"GotoKawa1", {when({isSet(&Global::po4)}, {}, {"kawa1"}), otherwise({}, stay)}},
        {"GotoKawa3_anime", {otherwise({sound(23)}, {"kawa3_anime"})}},
        {"GotoKawa4", {when({isSet(&Global::po3)}, {}, stay), otherwise({}, {"kawa4"})}},
        {"GotoKawa5", {otherwise({sound(23)}, {"kawa5"})}},
        // tou
        {"GotoTou1_anime", {otherwise({sound(13)}, {"tou1_anime"})}},
        {"GotoTou9", {when({from("tou10")}, {sound(5)}, {"tou9"}), otherwise({}, {"tou9"})}},
        {"GotoTou10", {when({isSet(&Global::po6)}, {sound(4)}, {"tou10"}), otherwise({}, {"tou11"})}},
        // cube
        {"GotoCube1", {otherwise({stopBgm(), set(&Global::ta10)}, {"cube1"})}},
        {"GotoCube2", {otherwise({stopBgm(), set(&Global::ta10)}, {"cube2"})}},
        {"GotoCube3", {when({from("cube2")}, {stopBgm(), set(&Global::ta10), playBgm2()}, {"cube3"}),
                       otherwise({}, {"cube3"})}},
        {"GotoCube3_2", {when({used(14)}, {sound(17)}, {"cube3_2"}), otherwise({}, {"cube3_3"})}},
        {"GotoCube3_6", {when({from("cube3_6a")}, {sound(5)}, {"cube3_6"}), otherwise({}, {"cube3_6"})}},
        {"GotoCube3_6a", {when({isSet(&Global::po7)}, {sound(4)}, {"cube3_6a"}), otherwise({}, {"cube3_7"})}},
        {"GotoCube4_2a", {otherwise({sound(15)}, {"cube4_2a"})}},
        {"GotoCube4_3", {when({used(17), notFound(14)}, {}, {"cube4_3"}), otherwise({}, stay)}},
        // dave
        {"GotoDave1_1", {when({from("dave1_1a")}, {sound(5)}, {"dave1_1"}), otherwise({}, {"dave1_1"})}},
        {"GotoDave1_1a", {when({isSet(&Global::po9)}, {sound(4)}, {"dave1_1a"}),
                          when({notSet(&Global::po9), used(15)}, {}, {"dave1_2"}), otherwise({}, {"dave1_2x"})}},
        {"GotoDave3_1a", {when({isSet(&Global::po8)}, {sound(17)}, {"dave3_1a"}), otherwise({}, {"dave3_2"})}},
        {"GotoUeitem1", {otherwise({modori("dave3")}, {"dave2_2"})}},
        {"GotoUeitem2", {otherwise({modori("dave2_1")}, {"dave2_2"})}},
        {"GotoUemodori", {when({modoriIs("dave3")}, {}, {"dave3"}), otherwise({}, {"dave2_1"})}},
        // ban, aco
        {"GotoBan3", {when({used(19)}, {}, {"ban3"}), otherwise({}, {"ban3b"})}},
        {"GotoBan4", {when({notFound(16)}, {}, {"ban4"}), otherwise({}, stay)}},
        {"GotoAco1", {when({isSet(&Global::ta8)}, {}, {"aco1_1"}), otherwise({}, {"aco1"})}},
        {"GotoAco3_3", {when({used(18)}, {set(&Global::ta9)}, {"aco3_3"}), otherwise({}, {"aco3_3"})}},
        {"GotoAco4", {when({used(18)}, {set(&Global::ta9)}, {"aco4"}), otherwise({}, {"aco4"})}},
        {"GotoAco4_1", {otherwise({sound(12)}, {"aco4_1"})}},
    };
}
