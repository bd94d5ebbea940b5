// The command language of `run` scripts, the text game's ":" lines and the
// desktop's debug console: one command per line, words separated by spaces,
// the last argument of some commands running to the end of the line. Each
// front end keeps its commands in tables of `Command` rows over its own
// session type.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace frontend {

struct CommandLine {
    std::string text;
    std::vector<std::string> words;
    std::vector<size_t> starts;  // where each word begins in `text`

    // The text from word `from` to the end of the line ("" when absent).
    std::string rest(size_t from) const;
};

CommandLine splitCommand(const std::string& line);

template <class Session>
struct Command {
    const char* name;
    const char* usage;
    size_t minWords;  // counting the command's own name
    // Runs the command; false with `failure` ("expected ..., got ...") when
    // it could not be done or an expectation does not hold.
    std::function<bool(Session&, const CommandLine&, std::ostream& out, std::string& failure)> run;
};

// The row of `table` that the line's first word names; null when none does.
template <class Session>
const Command<Session>* findCommand(const std::vector<Command<Session>>& table, const CommandLine& line) {
    if (line.words.empty()) return nullptr;
    for (const Command<Session>& c : table)
        if (line.words[0] == c.name) return &c;
    return nullptr;
}

// Runs `line` with its row, after checking that it has the words the row needs.
template <class Session>
bool runRow(const Command<Session>& row, Session& session, const CommandLine& line, std::ostream& out,
            std::string& failure) {
    if (line.words.size() < row.minWords) {
        failure = std::string("usage: ") + row.usage;
        return false;
    }
    return row.run(session, line, out, failure);
}

// A quoted "" stands for the empty text in expectations and arguments.
std::string unquote(const std::string& text);

// A finite number in plain decimal notation ("2", "-0.5", "1e3"); not "nan",
// "inf" or "0x10", which a script means as nothing it could carry out.
bool parseNumber(const std::string& text, double& out);
// False with `failure` when a command that takes no argument was given some.
bool noArguments(const CommandLine& line, std::string& failure);

}  // namespace frontend
