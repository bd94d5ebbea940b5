// A disk in memory for the reliability tests: the files of one folder, every
// operation a save or a load makes recorded in order, and faults on demand.
//
// - Power loss: statesAfterCut(k) lists every folder the disk could hold had
//   the power failed during operation k of the recording (k == size: after
//   the last one): the operations since the last folder sync survive only as
//   a prefix (a rename not yet durable is undone, a new file forgotten), and
//   a write cut off leaves any prefix of its bytes.
// - I/O errors: failAt(n, error, persistent) makes operation n fail with
//   `error` (once, or from n on), as a full, read-only or failing device would.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/prefs/FileSystem.h"

namespace reliability {

using Folder = std::map<std::string, std::string>;

struct DiskOperation {
    enum class Kind { Read, Write, Rename, SyncFolder, Remove } kind;
    std::string path, to, data;
};

class SimulatedDisk : public engine::FileSystem {
public:
    explicit SimulatedDisk(Folder files = {}) : files_(std::move(files)) {}

    engine::ReadResult read(const std::string& path, std::string& contents, std::string& error) override;
    bool writeDurably(const std::string& path, const std::string& contents, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;
    bool syncFolderOf(const std::string& path, std::string& error) override;
    bool exists(const std::string& path) override;
    void remove(const std::string& path) override;

    Folder files() const;
    void setFiles(Folder files);

    // Starts a new recording: the folder as it stands counts as durable.
    void startRecording();
    std::vector<DiskOperation> recorded() const;
    std::vector<Folder> statesAfterCut(size_t k) const;

    // Operations are counted from the last startRecording(); reads count too.
    void failAt(size_t operation, std::string error, bool persistent);
    void stopFailing();
    size_t operationCount() const;

private:
    bool fails(std::string& error);
    void record(DiskOperation op);

    mutable std::mutex mutex_;
    Folder files_, durable_;
    std::vector<DiskOperation> log_;
    size_t count_ = 0, failAt_ = SIZE_MAX;
    bool persistent_ = false;
    std::string error_;
};

}  // namespace reliability
