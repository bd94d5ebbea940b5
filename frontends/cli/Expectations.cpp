// Expectations of scripts, one row per subject.
#include "frontends/cli/Expectations.h"

#include <cstdlib>
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "frontends/cli/Commands.h"
#include "frontends/cli/Session.h"
#include "game/state/Global.h"

namespace cli {

namespace {

// Makes an empty value visible in a failure message: without the quotes, "got " would end in
// nothing.
std::string shown(const std::string& text) { return text.empty() ? "\"\"" : text; }

struct Subject {
    const char* name;
    // Counts the whole line, "expect" and the subject included: "expect saved KEY VALUE" is 4. The
    // checks index l.words[2] without a test of their own, so a row that reads it needs at least 3
    // here.
    size_t minWords;
    // Fills what was expected and what was found; true when they agree.
    std::function<bool(Session&, const CommandLine&, std::string& expected, std::string& got)> check;
};

// Both subjects share this test, and wantVisible picks the side. An absent object counts as not
// visible, so "expect hidden NAME" also holds when nothing has that name; the word "absent" shows
// up only when "visible" fails.
bool visibility(Session& s, const std::string& name, bool wantVisible, std::string& expected, std::string& got) {
    bool visible = bool(s.world().find(name));
    expected = name + (wantVisible ? " visible" : " hidden");
    got = visible ? "visible" : s.world().findAny(name) ? "hidden" : "absent";
    return visible == wantVisible;
}

// Built on the first call and kept for the life of the program. checkExpectation takes the first
// row whose name matches, so names must stay unique.
const std::vector<Subject>& subjects() {
    static const std::vector<Subject> table = {
        {"scene", 3,
         [](Session&, const CommandLine& l, std::string& expected, std::string& got) {
             std::string want = unquote(l.rest(2));
             expected = "scene " + shown(want);
             got = Global::instance ? shown(Global::instance->presentScene) : "no game state";
             // The instance is tested before it is read, so without a game state the expectation
             // fails, even for an empty name.
             return Global::instance && Global::instance->presentScene == want;
         }},
        {"toplevel", 3,
         [](Session& s, const CommandLine& l, std::string& expected, std::string& got) {
             expected = "top-level scene " + l.words[2];
             got = shown(s.world().sceneName());
             return s.world().sceneName() == l.words[2];
         }},
        {"visible", 3,
         [](Session& s, const CommandLine& l, std::string& expected, std::string& got) {
             return visibility(s, l.rest(2), true, expected, got);
         }},
        {"hidden", 3,
         [](Session& s, const CommandLine& l, std::string& expected, std::string& got) {
             return visibility(s, l.rest(2), false, expected, got);
         }},
        {"log", 3,
         [](Session& s, const CommandLine& l, std::string& expected, std::string& got) {
             // Taken as typed, without unquote, so quote marks in the script line are part of the
             // text searched for.
             std::string want = l.rest(2);
             expected = "a log line with \"" + want + "\"";
             // A match anywhere inside any line the log holds is enough, however old the line. On
             // success `got` stays empty, which is harmless because checkExpectation drops it
             // then.
             for (auto& line : s.log().lines())
                 if (line.text.find(want) != std::string::npos) return true;
             got = s.log().lines().empty() ? "an empty log" : "none; last: \"" + s.log().lines().back().text + "\"";
             return false;
         }},
        {"saved", 4,
         [](Session& s, const CommandLine& l, std::string& expected, std::string& got) {
             const std::string& key = l.words[2];
             std::string want = unquote(l.rest(3));
             expected = "saved " + key + " = " + shown(want);
             // Stands unless the loop meets the key, so a missing key fails even when the expected
             // value is empty.
             got = "no such key";
             for (auto& [k, v] : s.prefs().entries()) {
                 if (k != key) continue;
                 // Numbers are compared as decimal text: a wanted 3 matches both a stored int 3
                 // and a stored string "3".
                 std::string value =
                     std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
                 got = shown(value);
                 return value == want;
             }
             return false;
         }},
        {"item", 4,
         [](Session&, const CommandLine& l, std::string& expected, std::string& got) {
             std::string want = unquote(l.rest(3));
             // "none" is the script's word for an empty status: "expect item 3 none" holds when
             // itemStatus(3) returns "".
             if (want == "none") want.clear();
             char* end = nullptr;
             long n = std::strtol(l.words[2].c_str(), &end, 10);
             expected = "item " + l.words[2] + " " + shown(want);
             // strtol leaves `end` at the first character it could not use, so "3x" stops at "x"
             // and is refused instead of being read as item 3.
             if (!end || *end) {
                 got = "an item number that is not a number";
                 return false;
             }
             if (!Global::instance) {
                 got = "no game state";
                 return false;
             }
             std::string status = Global::itemStatus(int(n));
             got = shown(status);
             return status == want;
         }},
    };
    return table;
}

}  // namespace

// Needs at least two words in `line`, since words[1] is read at once. `failure` is written only
// when the result is false.
bool checkExpectation(Session& session, const CommandLine& line, std::string& failure) {
    for (const Subject& subject : subjects()) {
        if (line.words[1] != subject.name) continue;
        std::string expected, got;
        if (line.words.size() < subject.minWords) {
            failure = std::string("expect ") + subject.name + " needs a value";
            return false;
        }
        if (subject.check(session, line, expected, got)) return true;
        failure = "expected " + expected + ", got " + got;
        return false;
    }
    failure = "unknown expectation \"" + line.words[1] + "\"";
    return false;
}

}  // namespace cli
