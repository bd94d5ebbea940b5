// Running console lines and laying out the console as display-list primitives.
#include "frontends/common/DebugConsole.h"

#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/core/Geometry.h"
#include "frontends/common/DebugCommands.h"

namespace frontend {

namespace {

// Text as large as the game's smallest, so that it stays readable on a phone.
constexpr float kTextSize = 30;
// The distance between the tops of two lines, larger than the text size to leave a gap.
constexpr float kLineHeight = 42;
constexpr float kMargin = 16;
const engine::Color kBand{0.05f, 0.05f, 0.08f, 0.94f};
const engine::Color kEntryColor{1, 1, 1, 1};
const engine::Color kReplyColor{0.75f, 0.9f, 1, 1};
const engine::Color kFailureColor{1, 0.6f, 0.55f, 1};

engine::DrawCommand primitive(engine::DrawCommand::Kind kind, const engine::RectF& rect, const engine::Color& color) {
    engine::DrawCommand c;
    c.kind = kind;
    c.rect = rect;
    c.color = color;
    c.shape = "rect";
    c.object = "DebugConsole";
    return c;
}

// The end of `text` that fits `width`, so that the caret stays in sight.
std::string tailThatFits(const std::string& text, float width, const engine::TextMeasure& measure) {
    // Characters are dropped whole from the front, since cutting by bytes could split a UTF-8
    // sequence. The rest is measured again after each one until it fits or nothing is left.
    std::vector<std::string> characters = engine::utf8Characters(text);
    size_t from = 0;
    std::string shown = text;
    while (from < characters.size() && measure(shown, kTextSize) > width) {
        shown.erase(0, characters[from].size());
        ++from;
    }
    return shown;
}

}  // namespace

void DebugConsole::type(const std::string& text) { entry_ += text; }

void DebugConsole::erase() {
    std::vector<std::string> characters = engine::utf8Characters(entry_);
    // Shrinks by the byte length of the last character, so a three-byte kana goes in one step. The
    // test guards back(), which needs a non-empty list.
    if (!characters.empty()) entry_.resize(entry_.size() - characters.back().size());
}

void DebugConsole::enter(GameSession& session, double now) {
    // One leading colon is dropped, so a line typed as in the text game works here too.
    CommandLine line = splitCommand(entry_.rfind(':', 0) == 0 ? entry_.substr(1) : entry_);
    // A blank entry leaves the previous reply and the remembered line as they were.
    if (line.words.empty()) {
        entry_.clear();
        return;
    }
    // Remembered as typed, colon included, and before the entry is cleared.
    lastLine_ = entry_;
    entry_.clear();
    std::ostringstream out;
    std::string failure;
    bool done = true;
    // "help" is answered here because it is no row of the command table.
    if (line.words[0] == "help") out << debugCommandUsage();
    else done = runDebugCommand(session, line, out, failure);
    // On failure only the message is kept; whatever the command had already written to `out` is
    // dropped.
    reply_ = done ? out.str() : failure;
    while (!reply_.empty() && reply_.back() == '\n') reply_.pop_back();
    // Gives a silent command such as "goto" a visible answer.
    if (done && reply_.empty()) reply_ = "done: " + line.text;
    failed_ = !done;
    replyUntil_ = now + kReplySeconds;
    // The echo gets the full reply, while `draw` may cut it short.
    if (echo_) *echo_ << "> " << line.text << "\n" << reply_ << "\n";
}

void DebugConsole::draw(engine::DisplayList& list, const engine::TextMeasure& measure, double now) const {
    bool replying = replyShown(now);
    // A reply stays visible for its time even after the console is closed.
    if (!open_ && !replying) return;
    const float width = engine::kCanvasWidth - 2 * kMargin;
    std::vector<std::pair<std::string, engine::Color>> lines;
    // The caret is appended before trimming, and trimming works from the front, so it stays at the
    // end.
    if (open_) lines.push_back({tailThatFits("> " + entry_ + "_", width, measure), kEntryColor});
    if (replying) {
        std::vector<std::string> wrapped = engine::wrapText(reply_, width, kTextSize, measure);
        // If the limit were 5, a reply of 9 lines would show its first 4 and then "... 5 more
        // lines on the terminal", 5 rows in all.
        size_t shown = std::min(wrapped.size(), kReplyLines);
        if (shown < wrapped.size()) --shown;  // room for the line that says what is left out
        for (size_t i = 0; i < shown; ++i) lines.push_back({wrapped[i], failed_ ? kFailureColor : kReplyColor});
        if (shown < wrapped.size())
            lines.push_back({"... " + std::to_string(wrapped.size() - shown) + " more lines on the terminal",
                             failed_ ? kFailureColor : kReplyColor});
    }
    // The band grows with its content: two lines give 2 * 16 + 2 * 42 = 116.
    float height = 2 * kMargin + kLineHeight * float(lines.size());
    // Goes into the list ahead of the texts that lie on it.
    list.commands.push_back(primitive(engine::DrawCommand::Kind::Fill, {0, 0, engine::kCanvasWidth, height}, kBand));
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::DrawCommand text = primitive(engine::DrawCommand::Kind::Text,
                                             {kMargin, kMargin + kLineHeight * float(i), width, kLineHeight},
                                             lines[i].second);
        text.text = lines[i].first;
        text.size = kTextSize;
        text.align = "left";
        list.commands.push_back(text);
    }
}

double DebugConsole::secondsUntilChange(double now) const {
    // Infinity says that nothing will change by itself, so a caller need not wake up for the
    // console.
    return replyShown(now) ? replyUntil_ - now : std::numeric_limits<double>::infinity();
}

}  // namespace frontend
