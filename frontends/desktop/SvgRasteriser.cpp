/*
 * A key enters pending_ as false together with waiting_; the worker pops it, draws with the mutex
 * released, then stores the surface in done_ and turns the flag true. take and takeDrawn remove it
 * again and hand the surface over. One mutex guards all of this: wake_ rouses the worker, drawn_
 * those waiting for a picture.
 */
#include "frontends/desktop/SvgRasteriser.h"

#include <algorithm>

#include "frontends/desktop/SvgImages.h"

namespace desktop {

// worker_ is declared last, so the mutex and queues exist before run() starts using them.
SvgRasteriser::SvgRasteriser(const engine::ResourceIndex& resources)
    : resources_(resources), worker_([this] { run(); }) {}

SvgRasteriser::~SvgRasteriser() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The worker may still finish one picture, so done_ is freed only after the join.
    worker_.join();
    for (auto& [key, surface] : done_) SDL_FreeSurface(surface);
}

void SvgRasteriser::request(const Key& key) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!pending_.emplace(key, false).second) return;
        waiting_.push_back(key);
    }
    wake_.notify_one();
}

void SvgRasteriser::dropWaiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The picture being drawn has already left waiting_, so it keeps its pending_ entry and
    // finishes normally.
    for (auto& key : waiting_) pending_.erase(key);
    waiting_.clear();
}

void SvgRasteriser::forget() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto& key : waiting_) pending_.erase(key);
    waiting_.clear();
    // With the queue emptied first, this waits for one picture at most.
    drawn_.wait(lock, [&] {
        for (auto& [key, drawn] : pending_)
            if (!drawn) return false;
        return true;
    });
    for (auto& [key, surface] : done_) SDL_FreeSurface(surface);
    done_.clear();
    pending_.clear();
}

bool SvgRasteriser::take(const Key& key, SDL_Surface*& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = pending_.find(key);
    if (it == pending_.end()) return false;
    // Needed now: to the front of the queue if it has not started.
    auto queued = std::find(waiting_.begin(), waiting_.end(), key);
    if (queued != waiting_.end() && queued != waiting_.begin()) {
        waiting_.erase(queued);
        waiting_.push_front(key);
    }
    // Waiting releases the mutex, so the calls that remove keys must come from this same thread: a
    // key erased meanwhile would be inserted again as false and never turn true.
    drawn_.wait(lock, [&] { return pending_[key]; });
    pending_.erase(key);
    auto done = done_.find(key);
    out = done->second;
    done_.erase(done);
    return true;
}

std::vector<std::pair<SvgRasteriser::Key, SDL_Surface*>> SvgRasteriser::takeDrawn() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<Key, SDL_Surface*>> out(done_.begin(), done_.end());
    for (auto& [key, surface] : done_) pending_.erase(key);
    done_.clear();
    return out;
}

void SvgRasteriser::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !waiting_.empty(); });
        if (stop_) return;
        Key key = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        SDL_Surface* surface = rasteriseSvg(resources_, std::get<0>(key), std::get<1>(key), std::get<2>(key));
        lock.lock();
        // Both maps change under one lock, so a true flag guarantees take an entry in done_, even
        // if its surface is null.
        done_[key] = surface;
        pending_[key] = true;
        drawn_.notify_all();
    }
}

}  // namespace desktop
