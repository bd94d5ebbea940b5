/*
 * Matches command-line words against a table of named options and runs the function stored with
 * each. The table is filled first, by chained calls; take is then called with a position in the
 * words and tells whether the word there was an option, was none, or failed. The shared options
 * are entries of the same kind that write into one struct.
 */
#include "frontends/common/CommandLine.h"

namespace frontend {

OptionTable& OptionTable::flag(const std::string& name, std::function<void()> apply) {
    // Wraps the function in the signature of a value option, so that take can call both kinds
    // alike; a flag cannot fail.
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
    // Holds a reference, so the string has to outlive the table's use.
    return value(name, [&into](const std::string& v, std::string&) {
        into = v;
        return true;
    });
}

OptionTable::Took OptionTable::take(const std::vector<std::string>& args, size_t& i, std::string& error) const {
    const std::string& name = args[i];
    // If a name was added twice, the first entry wins.
    for (const Option& option : options_) {
        if (option.name != name) continue;
        std::string value;
        if (option.takesValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return Took::Failed;
            }
            // Leaves i on the value, so the caller's own step goes to the next option.
            value = args[++i];
        }
        return option.apply(value, error) ? Took::Yes : Took::Failed;
    }
    return Took::No;
}

void addSharedOptions(OptionTable& table, SharedOptions& into) {
    table.text("--content", into.contentDir)
        .value("--save",
               [&into](const std::string& file, std::string&) {
                   // saveGiven records that the option was present, even with an empty file name.
                   into.savePath = file;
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
