// Splitting command lines into words and reading their arguments.
#include "frontends/common/CommandLanguage.h"

#include <cmath>
#include <cstdlib>

namespace frontend {

// Cut from `text` itself, so the spacing between the remaining words stays as it was typed.
std::string CommandLine::rest(size_t from) const { return from < starts.size() ? text.substr(starts[from]) : ""; }

// Trailing blanks go first so that `rest` never ends in them. "give  3 " becomes the text "give
// 3" with words "give" and "3" starting at 0 and 6.
CommandLine splitCommand(const std::string& line) {
    CommandLine out;
    out.text = line;
    while (!out.text.empty() && (out.text.back() == ' ' || out.text.back() == '\t' || out.text.back() == '\r'))
        out.text.pop_back();
    for (size_t i = 0; i < out.text.size();) {
        if (out.text[i] == ' ' || out.text[i] == '\t') {
            ++i;
            continue;
        }
        size_t end = out.text.find_first_of(" \t", i);
        if (end == std::string::npos) end = out.text.size();
        out.starts.push_back(i);
        out.words.push_back(out.text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string unquote(const std::string& text) {
    // The size test keeps a lone quote mark, which is both first and last character, as it is.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

bool parseNumber(const std::string& text, double& out) {
    // strtod by itself would skip leading blanks and accept hexadecimal, "inf" and "nan".
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // "1-2" stops at the minus and "1e999" overflows to infinity; both are refused, though `out`
    // has been written by then.
    return *end == '\0' && std::isfinite(out);
}

bool noArguments(const CommandLine& line, std::string& failure) {
    if (line.words.size() == 1) return true;
    failure = "expected nothing after " + line.words[0] + ", got \"" + line.rest(1) + "\"";
    return false;
}

}  // namespace frontend
