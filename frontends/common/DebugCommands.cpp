// The debug commands' table, and how each one checks that it was carried out.
#include "frontends/common/DebugCommands.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <variant>

#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/World.h"
#include "engine/services/prefs/Preferences.h"
#include "frontends/common/GameSession.h"
#include "game/state/Global.h"

namespace frontend {

namespace {

// Compares the exact type name and returns the first match. The object keeps ownership of the
// component.
engine::Component* componentOf(const engine::SceneObject& object, const std::string& typeName) {
    for (auto& c : object.components())
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

// Calls Type.Op on the object of that name and runs a frame, so that the
// deferred destruction and the starts it caused take effect.
bool callOn(GameSession& s, const std::string& objectName, const std::string& typeName, const std::string& op,
            const engine::Arg& arg, std::string& failure) {
    engine::Ref<engine::SceneObject> object = s.world().findAny(objectName);
    if (!object) {
        failure = "expected an object named " + objectName + ", got none";
        return false;
    }
    engine::Component* component = componentOf(*object, typeName);
    if (!component) {
        failure = "expected a " + typeName + " on " + objectName + ", got none";
        return false;
    }
    // On a refused call no frame is run.
    if (!s.world().call(*component, op, arg)) {
        failure = "cannot call " + typeName + "." + op + " (see the log)";
        return false;
    }
    // The frame may destroy the object or its component, so `component` is not used after it.
    // Callers check the outcome only after this returns.
    s.frame();
    return true;
}

// An operation refuses what it cannot do with an error line and returns; for
// a script that is a line that could not be carried out.
std::string firstErrorSince(GameSession& s, size_t logged) {
    // `logged` is the number of log lines before the command ran, so errors from earlier commands
    // are passed over.
    const auto& lines = s.log().lines();
    for (size_t i = logged; i < lines.size(); ++i)
        if (lines[i].level == engine::LogLevel::Error) return lines[i].text;
    return "";
}

// Only words the failure; the caller decides `done`. With nothing in the log, an item that was not
// picked up reads "expected item 3 picked up, got nothing done".
bool carriedOut(GameSession& s, bool done, const std::string& what, size_t logged, std::string& failure) {
    if (done) return true;
    std::string error = firstErrorSince(s, logged);
    failure = "expected " + what + ", got " + (error.empty() ? "nothing done" : "the error: " + error);
    return false;
}

// The argument as the operation takes it.
bool parseArg(GameSession& s, engine::ArgKind kind, const std::string& text, engine::Arg& out,
              std::string& failure) {
    char* end = nullptr;
    // Kinds with a message of their own return it; a number that does not parse breaks out to the
    // shared message at the end.
    switch (kind) {
        case engine::ArgKind::None:
            // `out` stays as the caller made it, since there is no value to hand over.
            if (text.empty()) return true;
            failure = "expected no argument, got \"" + text + "\"";
            return false;
        case engine::ArgKind::Int: {
            long long v = std::strtoll(text.c_str(), &end, 10);
            // Empty text needs its own test, because strtoll then leaves `end` on the terminator
            // as if all had been read. The range is checked in the wider type before narrowing:
            // 3000000000 fits a long long but exceeds INT_MAX. Still larger numbers saturate and
            // fail the same test.
            if (text.empty() || *end || v < INT_MIN || v > INT_MAX) break;
            out = int(v);
            return true;
        }
        case engine::ArgKind::Float: {
            double v;
            // A double can be finite and still too large for a float, such as 1e39, and converting
            // that would be undefined.
            if (!parseNumber(text, v) || std::fabs(v) > FLT_MAX) break;
            out = float(v);
            return true;
        }
        case engine::ArgKind::Text: out = unquote(text); return true;
        case engine::ArgKind::Object:
            // The whole text is the name, so an object name with spaces in it works as the last
            // argument.
            if (auto object = s.world().findAny(text)) {
                out = object;
                return true;
            }
            failure = "expected an object named " + text + ", got none";
            return false;
    }
    failure = std::string("expected ") + engine::argKindName(kind) + ", got \"" + text + "\"";
    return false;
}

}  // namespace

const std::vector<DebugCommand>& debugCommands() {
    // Built once, on the first call. The word counts in the rows matter: `runRow` checks them
    // first, which is why the lambdas can read words[1] and words[2] without a test.
    static const std::vector<DebugCommand> table = {
        {"goto", "goto SCENE          show a game scene (Move.OnMove)", 2,
         [](GameSession& s, const CommandLine& l, std::ostream&, std::string& failure) {
             size_t logged = s.log().lines().size();
             // The && fixes the order: the scene is read only after `callOn` has made the call and
             // run its frame.
             return callOn(s, "Move", "Move", "OnMove", l.words[1], failure) &&
                    carriedOut(s, s.gameScene() == l.words[1], "scene " + l.words[1], logged, failure);
         }},
        {"give", "give N              pick up item N (Item.OnGet)", 2,
         [](GameSession& s, const CommandLine& l, std::ostream&, std::string& failure) {
             engine::Arg n;
             size_t logged = s.log().lines().size();
             // Both steps fill in `failure` themselves, and a number that does not parse calls
             // nothing.
             if (!parseArg(s, engine::ArgKind::Int, l.words[1], n, failure) ||
                 !callOn(s, "Item", "Item", "OnGet", n, failure))
                 return false;
             // Holds an int for certain, because `parseArg` succeeded for that kind.
             int item = std::get<int>(n);
             // Success is judged by the item's status, not by the call having returned. The
             // instance and both bounds are tested before the index is used.
             bool got = Global::instance && item >= 0 && size_t(item) < Global::instance->status.size() &&
                        Global::instance->status[size_t(item)] == "got";
             return carriedOut(s, got, "item " + l.words[1] + " picked up", logged, failure);
         }},
        {"call", "call OBJECT TYPE.OP [ARG]  call an operation (int, number, text or object name)", 3,
         [](GameSession& s, const CommandLine& l, std::ostream&, std::string& failure) {
             const std::string& call = l.words[2];
             // Splits at the first dot: "Item.OnGet" gives type "Item" and operation "OnGet".
             // Without a dot, or with an unknown type, `op` ends up null and the row fails before
             // anything is called.
             size_t dot = call.find('.');
             const engine::TypeInfo* type = dot == std::string::npos ? nullptr : s.types().find(call.substr(0, dot));
             const engine::OperationInfo* op = type ? type->operation(call.substr(dot + 1)) : nullptr;
             if (!op) {
                 failure = "expected a registered Type.Operation, got \"" + call + "\"";
                 return false;
             }
             engine::Arg arg;
             size_t logged = s.log().lines().size();
             // The operation's registered kind decides how the text is read. The argument starts
             // at the fourth word and keeps its spaces; when absent it is "", which suits an
             // operation without argument or one taking text, but not a number.
             if (!parseArg(s, op->arg, l.rest(3), arg, failure) ||
                 !callOn(s, l.words[1], type->name, op->name, arg, failure))
                 return false;
             // There is no particular state to look at for an arbitrary operation, so it counts as
             // carried out when neither the call nor the frame after it logged an error.
             std::string error = firstErrorSince(s, logged);
             return carriedOut(s, error.empty(), call + " to be carried out", logged, failure);
         }},
        {"dump", "dump                the saved game, key=value in the store's order", 1,
         [](GameSession& s, const CommandLine& l, std::ostream& out, std::string& failure) {
             if (!noArguments(l, failure)) return false;
             for (auto& [key, value] : s.prefs().entries()) {
                 out << key << "=";
                 // The value is printed bare, so the number 1 and the text "1" look the same in
                 // the output.
                 if (std::holds_alternative<int>(value)) out << std::get<int>(value);
                 else out << std::get<std::string>(value);
                 out << "\n";
             }
             return true;
         }},
        {"reload", "reload              read the --content folder again and show this screen anew", 1,
         [](GameSession& s, const CommandLine& l, std::ostream& out, std::string& failure) {
             if (!noArguments(l, failure)) return false;
             std::string error;
             // A failed reload is reported with the loader's message, and nothing is written to
             // `out`.
             if (!s.reload(error)) {
                 failure = "expected a content folder that loads (the game goes on as it was), got: " + error;
                 return false;
             }
             out << "reloaded " << s.contentDir() << "\n";
             return true;
         }},
    };
    return table;
}

bool runDebugCommand(GameSession& session, const CommandLine& line, std::ostream& out, std::string& failure) {
    // Must come before the lookup, which finds no row for an empty line; the message below would
    // then read a first word that is not there.
    if (line.words.empty()) return true;
    if (const DebugCommand* row = findCommand(debugCommands(), line)) return runRow(*row, session, line, out, failure);
    failure = "unknown command \"" + line.words[0] + "\"";
    return false;
}

std::string debugCommandUsage() {
    std::ostringstream out;
    out << "debug commands (they reach past what a player can do):\n";
    // Taken from the table itself, so a new row appears in the help without further work.
    for (const DebugCommand& c : debugCommands()) out << "  " << c.usage << "\n";
    return out.str();
}

}  // namespace frontend
