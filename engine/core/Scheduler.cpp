/*
 * Keeps deferred actions in an unsorted list and finds the next one by scanning for the smallest
 * due time, then the smallest sequence number. Owners are held weakly, so a waiting action does
 * not keep its component alive. Each query or run therefore has to tell live entries from those
 * whose owner is gone.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void Scheduler::schedule(double due, std::weak_ptr<Component> owner, std::function<void()> action) {
    // Recorded now, because an expired pointer alone could not later tell a destroyed owner from
    // an engine callback that never had one.
    bool owned = !owner.expired();
    entries_.push_back({due, nextSeq_++, std::move(owner), owned, std::move(action)});
}

void Scheduler::cancel(const Component& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owned && e.owner.lock().get() == &owner; });
}

void Scheduler::runDue(double now) {
    const unsigned long long limit = nextSeq_;
    // The purge is repeated before each pick, since the action just run may have destroyed the
    // owner of another entry.
    for (;;) {
        // An owner whose object is being destroyed has left the game already.
        std::erase_if(entries_, [](const Entry& e) {
            if (!e.owned) return false;
            auto owner = e.owner.lock();
            return !owner || owner->destroying();
        });
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > now || it->seq >= limit) continue;
            if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                best = it;
        }
        if (best == entries_.end()) return;
        // Moved out and erased before the call, because the action may schedule or cancel, which
        // changes entries_ and invalidates the iterator.
        auto action = std::move(best->action);
        entries_.erase(best);
        action();
    }
}

size_t Scheduler::pending() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.owned || !e.owner.expired(); });
}

std::optional<double> Scheduler::nextDue() const {
    std::optional<double> best;
    for (auto& e : entries_) {
        if (e.owned && e.owner.expired()) continue;
        if (!best || e.due < *best) best = e.due;
    }
    return best;
}

size_t Scheduler::pendingFor(const Component& owner) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.owned && e.owner.lock().get() == &owner; });
}

}  // namespace engine
