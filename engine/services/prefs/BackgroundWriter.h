// Runs write jobs off the frame's thread, one at a time, in submission
// order. A job submitted while an older one is still waiting replaces it:
// only the newest snapshot matters, so a burst of saves costs one write.
// Every job has a generation number; a generation counts as saved once it,
// or a newer one, has been written successfully.
//
// In synchronous mode (and on builds without threads) jobs run inside
// submit(), which serves tests and single-threaded targets.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundWriter {
public:
    // A job returns true when its data is on disk.
    using Job = std::function<bool()>;

    explicit BackgroundWriter(bool synchronous);
    // Runs the job still waiting, if any, then stops the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Returns the new job's generation.
    unsigned long long submit(Job job);
    // Blocks until the newest job submitted so far has run (or was replaced by
    // a newer one that has run); true when that generation is saved.
    bool waitUntilDone();

    unsigned long long submittedGeneration() const;
    // True while a submitted job has not run yet or is running.
    bool busy() const;
    unsigned long long savedGeneration() const;
    bool synchronous() const { return synchronous_; }

private:
    void run();
    void finish(unsigned long long generation, bool ok);

    const bool synchronous_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    Job pending_;
    unsigned long long pendingGeneration_ = 0;
    unsigned long long submitted_ = 0, finished_ = 0, saved_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
