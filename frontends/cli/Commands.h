// The command language shared by `run` scripts and the `play` prompt (where
// it follows a ":"): one command per line, words separated by spaces, the
// last argument of some commands running to the end of the line.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

class Session;

struct CommandLine {
    std::string text;
    std::vector<std::string> words;
    std::vector<size_t> starts;  // where each word begins in `text`

    // The text from word `from` to the end of the line ("" when absent).
    std::string rest(size_t from) const;
};

CommandLine splitCommand(const std::string& line);

struct Command {
    const char* name;
    const char* usage;
    size_t minWords;  // counting the command's own name
    // Runs the command; false with `failure` ("expected ..., got ...") when
    // it could not be done or an expectation does not hold.
    std::function<bool(Session&, const CommandLine&, std::ostream& out, std::string& failure)> run;
};

// Taps, waits, expectations and restart (ScriptCommands.cpp).
const std::vector<Command>& scriptCommands();
// goto, give, call, dump (DebugCommands.cpp).
const std::vector<Command>& debugCommands();

// Runs one command line of either table.
bool runCommand(Session& session, const CommandLine& line, std::ostream& out, std::string& failure);
// One usage line per command.
std::string commandUsage();

// A quoted "" stands for the empty text in expectations and arguments.
std::string unquote(const std::string& text);

// A finite number in plain decimal notation ("2", "-0.5", "1e3"); not "nan",
// "inf" or "0x10", which a script means as nothing it could carry out.
bool parseNumber(const std::string& text, double& out);
// False with `failure` when a command that takes no argument was given some.
bool noArguments(const CommandLine& line, std::string& failure);

}  // namespace cli
