// The one deferred queue for "run later": delayed invocations of a
// component's operation, routine steps, and engine callbacks. Entries run in
// order of due time, ties in the order they were scheduled. An entry owned by
// a component is dropped once that component is destroyed or cancels.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Component;

class Scheduler {
public:
    // `owner` may be empty for engine callbacks that belong to no component.
    void schedule(double due, std::weak_ptr<Component> owner, std::function<void()> action);
    void cancel(const Component& owner);
    // Runs every entry due at or before `now` that was scheduled before this
    // call began; entries scheduled while running wait for the next frame.
    void runDue(double now);
    size_t pending() const;
    // The earliest due time among the live entries, if there is one; lets a
    // headless run skip straight to the next timed event.
    std::optional<double> nextDue() const;
    size_t pendingFor(const Component& owner) const;

private:
    struct Entry {
        double due;
        unsigned long long seq;
        std::weak_ptr<Component> owner;
        bool owned;
        std::function<void()> action;
    };
    std::vector<Entry> entries_;
    unsigned long long nextSeq_ = 0;
};

}  // namespace engine
