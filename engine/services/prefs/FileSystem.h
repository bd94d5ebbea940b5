// The few file operations the durable preferences store needs, behind an
// interface so that tests can cut a save off at any step or make the disk
// fail. Every operation reports failure with a reason instead of throwing.
#pragma once
#include <string>

namespace engine {

enum class ReadResult { Ok, Missing, Failed };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual ReadResult read(const std::string& path, std::string& contents, std::string& error) = 0;
    // Creates or replaces `path` with `contents` and flushes it to the device
    // before returning (the file itself, not its folder entry).
    virtual bool writeDurably(const std::string& path, const std::string& contents, std::string& error) = 0;
    // Atomically replaces `to` with `from`.
    virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Flushes the entries of the folder holding `path`, so that a rename in it
    // survives a power cut.
    virtual bool syncFolderOf(const std::string& path, std::string& error) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The real disk of this machine.
FileSystem& diskFileSystem();

}  // namespace engine
