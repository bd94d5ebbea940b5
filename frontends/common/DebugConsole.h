// The debug console of a window: one line of text typed over the game that
// runs a debug command (goto, give, call, dump, reload; "help" lists them)
// and shows its reply for a few seconds or until the next line. The front
// end feeds it the keys and draws what `draw` adds to the display list, on
// top of the game and with the game's own text; while it is open the game
// takes no taps.
#pragma once
#include <iosfwd>
#include <string>

#include "engine/ui/DisplayList.h"

namespace frontend {

class GameSession;

class DebugConsole {
public:
    // How long a reply stays on screen.
    static constexpr double kReplySeconds = 5;
    // The reply lines drawn at most; a longer reply is written out whole to
    // the echo stream.
    static constexpr size_t kReplyLines = 8;

    // `echo` (may be null) receives every line run and its whole reply.
    explicit DebugConsole(std::ostream* echo = nullptr) : echo_(echo) {}

    bool isOpen() const { return open_; }
    void open() { open_ = true; }
    // Closes the entry line; the last reply stays for its time.
    void close() { open_ = false; }

    // Adds typed text (UTF-8) to the entry line.
    void type(const std::string& text);
    // Removes the last character of the entry line.
    void erase();
    // Puts the last line run back into the entry line (an author reloads
    // after every edit).
    void recallLast() { entry_ = lastLine_; }
    const std::string& entry() const { return entry_; }

    // Runs the entry line (a leading ":" as in the text game is allowed) and
    // shows its reply from `now`; the entry line is emptied.
    void enter(GameSession& session, double now);
    const std::string& reply() const { return reply_; }

    // The console on top of `list`: the entry line while open, then the reply
    // while it is shown.
    void draw(engine::DisplayList& list, const engine::TextMeasure& measure, double now) const;
    // Seconds from `now` until the console's picture changes by itself (a
    // reply goes); infinity when it does not.
    double secondsUntilChange(double now) const;

private:
    bool replyShown(double now) const { return !reply_.empty() && now < replyUntil_; }

    std::ostream* echo_;
    bool open_ = false;
    std::string entry_, reply_, lastLine_;
    bool failed_ = false;  // the reply is a failure
    double replyUntil_ = 0;
};

}  // namespace frontend
