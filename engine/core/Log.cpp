/*
 * Stores each line before echoing it, so the record does not depend on a stream.
 */
#include "engine/core/Log.h"

#include <ostream>

namespace engine {

void Log::write(LogLevel level, const std::string& text) {
    lines_.push_back({level, text});
    if (echo_) *echo_ << (level == LogLevel::Error ? "[error] " : "[info] ") << text << std::endl;
}

bool Log::contains(const std::string& text) const { return count(text) > 0; }

// Only whole lines match; a part of one does not count.
size_t Log::count(const std::string& text) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.text == text) ++n;
    return n;
}

}  // namespace engine
