/*
 * Keeps a folder as a map from path to bytes and derives both I/O errors and power cuts from one
 * ordered log. A read, write, rename or folder sync is logged first and then asks fails whether
 * its number is due to break. startRecording takes the present files as the durable base, and
 * statesAfterCut replays the log on a copy of that base, leaving the live files alone. The public
 * methods here take the mutex; fails and record expect it to be held already.
 */
#include "tests/reliability/SimulatedDisk.h"

#include <set>

namespace reliability {

namespace {

void replay(Folder& folder, const DiskOperation& op) {
    switch (op.kind) {
        case DiskOperation::Kind::Write: folder[op.path] = op.data; break;
        case DiskOperation::Kind::Rename: {
            auto it = folder.find(op.path);
            if (it == folder.end()) break;
            // The bytes are copied out before the erase, which ends the iterator. Erasing before
            // storing also keeps the file when both names are the same.
            std::string data = it->second;
            folder.erase(it);
            folder[op.to] = data;
            break;
        }
        case DiskOperation::Kind::Remove: folder.erase(op.path); break;
        case DiskOperation::Kind::Read:
        case DiskOperation::Kind::SyncFolder: break;
    }
}

}  // namespace

bool SimulatedDisk::fails(std::string& error) {
    // Numbers start at 0: with failAt_ 2 the third operation fails, and the fourth fails too only
    // if the fault is persistent.
    size_t n = count_++;
    if (n == failAt_ || (persistent_ && n > failAt_)) {
        error = error_;
        return true;
    }
    return false;
}

void SimulatedDisk::record(DiskOperation op) { log_.push_back(std::move(op)); }

engine::ReadResult SimulatedDisk::read(const std::string& path, std::string& contents, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    record({DiskOperation::Kind::Read, path, "", ""});
    if (fails(error)) return engine::ReadResult::Failed;
    auto it = files_.find(path);
    if (it == files_.end()) return engine::ReadResult::Missing;
    contents = it->second;
    return engine::ReadResult::Ok;
}

bool SimulatedDisk::writeDurably(const std::string& path, const std::string& contents, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    record({DiskOperation::Kind::Write, path, "", contents});
    // The old contents are lost even on failure: a failed write of 10 bytes leaves the first 5. A
    // caller that needs the old copy must write under another name and rename.
    if (fails(error)) {
        // A failed write may still have created the file, with part of its bytes.
        files_[path] = contents.substr(0, contents.size() / 2);
        return false;
    }
    files_[path] = contents;
    return true;
}

bool SimulatedDisk::rename(const std::string& from, const std::string& to, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    record({DiskOperation::Kind::Rename, from, to, ""});
    if (fails(error)) return false;
    if (!files_.count(from)) {
        error = "rename " + from + ": No such file or directory";
        return false;
    }
    // The entry just logged is still the last one because the lock is held.
    replay(files_, log_.back());
    return true;
}

bool SimulatedDisk::syncFolderOf(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    record({DiskOperation::Kind::SyncFolder, path, "", ""});
    return !fails(error);
}

bool SimulatedDisk::exists(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_.count(path) > 0;
}

void SimulatedDisk::remove(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged for replay but not passed to fails, so a removal takes up a place in the log and no
    // operation number.
    record({DiskOperation::Kind::Remove, path, "", ""});
    files_.erase(path);
}

Folder SimulatedDisk::files() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_;
}

void SimulatedDisk::setFiles(Folder files) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The log and the durable base stay as they were; start a new recording before asking for cut
    // states of these files.
    files_ = std::move(files);
}

void SimulatedDisk::startRecording() {
    std::lock_guard<std::mutex> lock(mutex_);
    // An armed fault stays armed, and its number now counts from here.
    durable_ = files_;
    log_.clear();
    count_ = 0;
}

std::vector<DiskOperation> SimulatedDisk::recorded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

std::vector<Folder> SimulatedDisk::statesAfterCut(size_t k) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Everything up to the last folder sync before the cut is on the device.
    Folder synced = durable_;
    // Holds how many leading operations are durable. For write, rename, sync, write it is 3 at k =
    // 4 but 0 at k = 2, since a sync under way does not count.
    size_t lastSync = 0;
    for (size_t i = 0; i < k && i < log_.size(); ++i)
        if (log_[i].kind == DiskOperation::Kind::SyncFolder) lastSync = i + 1;
    for (size_t i = 0; i < lastSync; ++i) replay(synced, log_[i]);

    std::vector<Folder> states;
    std::set<Folder> seen;
    auto add = [&](const Folder& f) {
        if (seen.insert(f).second) states.push_back(f);
    };
    Folder state = synced;
    add(state);
    // Adds the state after each unsynced operation, so cutting at k = 2 in that log gives the
    // base, the written file and the renamed file.
    for (size_t i = lastSync; i < k && i < log_.size(); ++i) {
        replay(state, log_[i]);
        add(state);
    }
    // The operation under way when the power failed: a write leaves a prefix.
    if (k < log_.size() && log_[k].kind == DiskOperation::Kind::Write) {
        const std::string& data = log_[k].data;
        // Ten bytes are torn to 0, 1, 5 and 9. For empty data the last length wraps to a huge
        // value, and the check below skips all four.
        for (size_t cut : {size_t(0), size_t(1), data.size() / 2, data.size() - 1}) {
            if (cut >= data.size()) continue;
            Folder torn = state;
            torn[log_[k].path] = data.substr(0, cut);
            add(torn);
        }
    }
    return states;
}

void SimulatedDisk::failAt(size_t operation, std::string error, bool persistent) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The count is not reset: a number already passed never fires once, while a persistent fault
    // strikes the next operation.
    failAt_ = operation;
    error_ = std::move(error);
    persistent_ = persistent;
}

void SimulatedDisk::stopFailing() {
    std::lock_guard<std::mutex> lock(mutex_);
    failAt_ = SIZE_MAX;
    persistent_ = false;
}

size_t SimulatedDisk::operationCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

}  // namespace reliability
