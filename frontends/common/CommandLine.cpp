/*
 * Turns a list of program arguments into settings by matching each one against a table of named
 * callbacks. The registering methods reduce each kind of option to one callback shape, with text
 * and whole-number options built on the general value option. Parsing then walks the arguments,
 * lets a matching option consume its value, and stops at the first failure. Many callbacks write
 * through references to the caller's variables, so those must outlive the table.
 */
#include "frontends/common/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace frontend {

// Wraps `apply` in the callback shape of a value option, ignoring the value and never failing, so
// that `take` can run both kinds alike.
OptionTable& OptionTable::flag(const std::string& name, std::function<void()> apply) {
    options_.push_back({name, false, [apply](const std::string&, std::string&) {
                            apply();
                            return true;
                        }});
    return *this;
}

OptionTable& OptionTable::value(const std::string& name,
                                std::function<bool(const std::string&, std::string& error)> apply) {
    options_.push_back({name, true, std::move(apply)});
    return *this;
}

OptionTable& OptionTable::text(const std::string& name, std::string& into) {
    return value(name, [&into](const std::string& v, std::string&) {
        into = v;
        return true;
    });
}

OptionTable& OptionTable::integer(const std::string& name, long min, long max, const std::string& what,
                                  std::function<void(long)> apply) {
    // Everything is captured by copy because the check runs later, during `take`, when the
    // parameters of this call are gone.
    return value(name, [name, min, max, what, apply](const std::string& v, std::string& error) {
        // strtol alone would take leading blanks and a "+".
        bool digits = !v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-');
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
        // refuse a good number.
        errno = 0;
        long n = digits ? std::strtol(v.c_str(), &end, 10) : 0;
        // `digits` is tested first because `end` is still null when strtol was not called. "12x"
        // leaves `end` at the x and "-" leaves it at the minus, so both are refused.
        if (!digits || *end || errno == ERANGE || n < min || n > max) {
            error = name + " takes " + what;
            return false;
        }
        apply(n);
        return true;
    });
}

OptionTable::Took OptionTable::take(const std::vector<std::string>& args, size_t& i, std::string& error) const {
    const std::string& name = args[i];
    // The first option of that name wins; a later duplicate is never reached.
    for (const Option& option : options_) {
        if (option.name != name) continue;
        std::string value;
        if (option.takesValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return Took::Failed;
            }
            // The next argument is the value even if it begins with a dash. Moving `i` onto it
            // lets the loop in `parse` step past it: for "--lang ja x", `i` goes from 0 to 1 here
            // and to 2 there.
            value = args[++i];
        }
        return option.apply(value, error) ? Took::Yes : Took::Failed;
    }
    return Took::No;
}

bool OptionTable::parse(const std::vector<std::string>& args, size_t first,
                        const std::function<bool(const std::string&, std::string& error)>& operand,
                        std::string& error) const {
    for (size_t i = first; i < args.size(); ++i) {
        Took took = take(args, i, error);
        if (took == Took::Failed) return false;
        if (took == Took::Yes) continue;
        // `take` leaves `i` alone when it answers No, so this is still the argument it looked at.
        if (isOption(args[i])) {
            error = "unknown option " + args[i];
            return false;
        }
        if (!operand(args[i], error)) return false;
    }
    return true;
}

// A negative number such as "-5" counts as an option too, unless a preceding option has taken it
// as its value.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

void addSharedOptions(OptionTable& table, SharedOptions& into) {
    table.text("--content", into.contentDir)
        .value("--save",
               [&into](const std::string& file, std::string&) {
                   into.savePath = file;
                   // Kept apart from the path, so that --save with an empty value still counts as
                   // given.
                   into.saveGiven = true;
                   return true;
               })
        .flag("--no-save", [&into] { into.noSave = true; })
        .value("--lang",
               [&into](const std::string& language, std::string& error) {
                   if (language != "ja" && language != "en") {
                       error = "--lang takes ja or en";
                       return false;
                   }
                   into.language = language;
                   return true;
               })
        .text("--scene", into.firstScene)
        .flag("--log", [&into] { into.echoLog = true; });
}

}  // namespace frontend
