// The command line of every front end: a table of options, each a name,
// whether it takes a value and what it does, and the options all front ends
// share (--content, --save, --no-save, --lang, --scene, --log), declared
// once. A front end adds its own options to the table and decides what any
// other argument is (a command, a command's own option, a usage error).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace frontend {

struct SharedOptions {
    std::string contentDir;  // empty: the content built into the program
    std::string savePath;    // with saveGiven: the file --save names
    bool saveGiven = false;
    bool noSave = false;     // --no-save wins over --save, whatever their order
    std::string language;    // "ja" or "en"; empty: the system language
    std::string firstScene = "splash";
    bool echoLog = false;
};

class OptionTable {
public:
    OptionTable& flag(const std::string& name, std::function<void()> apply);
    // `apply` gets the value and may refuse it with a message.
    OptionTable& value(const std::string& name, std::function<bool(const std::string&, std::string& error)> apply);
    // A value kept as it is.
    OptionTable& text(const std::string& name, std::string& into);
    // A whole decimal number from `min` to `max`; anything else is refused
    // as "NAME takes WHAT".
    OptionTable& integer(const std::string& name, long min, long max, const std::string& what,
                         std::function<void(long)> apply);

    enum class Took { No, Yes, Failed };
    // When args[i] names an option of the table: applies it, moves `i` onto
    // its value if it takes one, and says Yes (Failed, with `error`, for a
    // missing or refused value); No for any other argument.
    Took take(const std::vector<std::string>& args, size_t& i, std::string& error) const;

    // Takes every argument from `args[first]` on: the table's options, and
    // any other argument that is no option handed to `operand`, which may
    // refuse it with a message. An option the table does not know is refused
    // as "unknown option NAME".
    bool parse(const std::vector<std::string>& args, size_t first,
               const std::function<bool(const std::string&, std::string& error)>& operand, std::string& error) const;

private:
    struct Option {
        std::string name;
        bool takesValue;
        std::function<bool(const std::string&, std::string&)> apply;
    };
    std::vector<Option> options_;
};

void addSharedOptions(OptionTable& table, SharedOptions& into);

// Whether `arg` is written as an option ("-x", "--name"); "-" alone is an
// operand (standard input).
bool isOption(const std::string& arg);

}  // namespace frontend
