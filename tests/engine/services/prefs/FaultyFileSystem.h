// A disk for store tests: the real files of a test folder, with faults on
// demand. Writes, renames and folder syncs are numbered in the order they
// happen; from `cutAt` on nothing reaches the disk any more, as if the
// process had died there (a write that is cut off leaves half its bytes).
// `failing` makes one kind of operation fail (a write as a full disk would,
// a read of an existing file as a failing device), and
// `holdWrites` parks the writer thread inside a write until released.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/services/prefs/FileSystem.h"

namespace testing_support {

enum class Fault { None, Read, Write, Rename, SyncFolder };

class FaultyFileSystem : public engine::FileSystem {
public:
    int cutAt = -1;
    Fault failing = Fault::None;

    engine::ReadResult read(const std::string& path, std::string& contents, std::string& error) override {
        if (failing == Fault::Read && disk().exists(path)) {
            error = "read " + path + ": Input/output error";
            return engine::ReadResult::Failed;
        }
        return disk().read(path, contents, error);
    }
    bool writeDurably(const std::string& path, const std::string& contents, std::string& error) override {
        waitWhileHeld();
        ++writes_;
        if (cut()) {
            disk().writeDurably(path, contents.substr(0, contents.size() / 2), error);
            return stopped(error);
        }
        if (failing == Fault::Write) return full(error);
        return disk().writeDurably(path, contents, error);
    }
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        if (cut()) return stopped(error);
        if (failing == Fault::Rename) return full(error);
        return disk().rename(from, to, error);
    }
    bool syncFolderOf(const std::string& path, std::string& error) override {
        if (cut()) return stopped(error);
        if (failing == Fault::SyncFolder) return full(error);
        return disk().syncFolderOf(path, error);
    }
    bool exists(const std::string& path) override { return disk().exists(path); }
    void remove(const std::string& path) override {
        if (!dead_) disk().remove(path);
    }

    int writes() const { return writes_; }
    void holdWrites() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
    }
    // Returns once the writer thread is parked inside a held write.
    void waitUntilParked() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return parked_; });
    }
    void releaseWrites() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }

private:
    static engine::FileSystem& disk() { return engine::diskFileSystem(); }
    bool cut() {
        if (cutAt >= 0 && steps_++ >= cutAt) dead_ = true;
        return dead_;
    }
    static bool stopped(std::string& error) {
        error = "process stopped";
        return false;
    }
    static bool full(std::string& error) {
        error = "No space left on device";
        return false;
    }
    void waitWhileHeld() {
        std::unique_lock<std::mutex> lock(mutex_);
        parked_ = held_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
        parked_ = false;
    }

    int steps_ = 0;
    int writes_ = 0;
    bool dead_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false, parked_ = false;
};

}  // namespace testing_support
