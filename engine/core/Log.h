// The engine log: information and error lines, kept in order so that tests
// can read them, optionally echoed to a stream.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void info(const std::string& text) { write(LogLevel::Info, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    void clear() { lines_.clear(); }
    // Echo every new line to `out` (nullptr stops echoing).
    void echoTo(std::ostream* out) { echo_ = out; }

private:
    void write(LogLevel level, const std::string& text);
    std::vector<LogLine> lines_;
    std::ostream* echo_ = nullptr;
};

}  // namespace engine
