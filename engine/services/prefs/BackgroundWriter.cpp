// The save thread of the preferences store (see BackgroundWriter.h).
#include "engine/services/prefs/BackgroundWriter.h"

namespace engine {

namespace {

// Emscripten builds without pthreads cannot start a thread at all.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

}  // namespace

// Without threads the flag is forced on whatever the caller asked, so later branches can test
// synchronous_ alone.
BackgroundWriter::BackgroundWriter(bool synchronous) : synchronous_(synchronous || !kThreadsAvailable) {
    if (!synchronous_) thread_ = std::thread([this] { run(); });
}

BackgroundWriter::~BackgroundWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, or the worker could miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

unsigned long long BackgroundWriter::submit(Job job) {
    unsigned long long generation;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = ++submitted_;
        if (!synchronous_) {
            // Overwrites a job not yet taken. If 4 is running when 5 and then 6 arrive, only 4 and
            // 6 run, and finished_ goes from 4 to 6.
            pending_ = std::move(job);
            pendingGeneration_ = generation;
        }
    }
    if (synchronous_) {
        finish(generation, job());
    } else {
        wake_.notify_one();
    }
    return generation;
}

bool BackgroundWriter::waitUntilDone() {
    std::unique_lock<std::mutex> lock(mutex_);
    unsigned long long target = submitted_;
    done_.wait(lock, [&] { return finished_ >= target; });
    // If 4 succeeded and 6 failed, saved_ stays at 4 and a wait for 6 returns false.
    return saved_ >= target;
}

bool BackgroundWriter::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_ < submitted_;
}

unsigned long long BackgroundWriter::submittedGeneration() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return submitted_;
}

unsigned long long BackgroundWriter::savedGeneration() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return saved_;
}

void BackgroundWriter::finish(unsigned long long generation, bool ok) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = generation;
        if (ok) saved_ = generation;
    }
    done_.notify_all();
}

void BackgroundWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return pending_ || stopping_; });
        // Pending work is tested before stopping_, so a job queued at shutdown still runs.
        if (!pending_) return;
        Job job = std::move(pending_);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly for
        // the next wait.
        pending_ = nullptr;
        unsigned long long generation = pendingGeneration_;
        // Released during the job so that submit() and busy() need not wait for it, and because
        // finish() locks the same mutex.
        lock.unlock();
        bool ok = job();
        finish(generation, ok);
        lock.lock();
    }
}

}  // namespace engine
