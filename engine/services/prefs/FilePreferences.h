// The file-backed preferences store of the native front ends.
//
// Values live in memory (PrefTable); save() copies them at once and hands the
// copy to a background writer, so the frame never waits for the disk. A save
// writes "<path>.tmp" (header with length and checksum, flushed), moves the
// current file to "<path>.prev", renames the new file over "<path>" and syncs
// the folder: a save cut off at any point leaves the old or the new values
// loadable, never a mix and never nothing.
//
// Loading takes the newest valid copy. A damaged copy is logged and kept aside
// as "<path>.damaged-<n>" for inspection; it is never taken for "no saved
// game" while the previous copy is good. A copy whose checksum holds but with
// a value of the wrong kind loads every other key; the bad values are logged
// and the original is copied aside. A copy that cannot be read (EIO, EACCES)
// is not damage: it stays where it is, unreadable() says so and retryRead()
// tries again; only when the game saves without it is it moved, untouched,
// to "<path>.unread-<n>". A failed save is logged and leaves the last good
// copy in place; the next save writes the whole file again.
//
// Log lines from the writer thread reach the engine log on the main thread
// at the next poll() (once a frame), save(), waitUntilSaved() or at
// destruction. The log must outlive the store.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/prefs/BackgroundWriter.h"
#include "engine/services/prefs/FileSystem.h"
#include "engine/services/prefs/PrefsFile.h"
#include "engine/services/prefs/TablePreferences.h"

namespace engine {

class Log;

enum class SaveMode { Background, Synchronous };

class FilePreferences : public TablePreferences {
public:
    // Loads `path` (or its previous copy) at once. The file system defaults to
    // the real disk.
    FilePreferences(std::string path, Log& log, SaveMode mode = SaveMode::Background,
                    FileSystem* files = nullptr);
    // Writes the last requested snapshot before returning.
    ~FilePreferences() override;

    void save() override;
    bool unreadable() const override { return unreadable_; }
    bool retryRead() override;
    bool saveFailing() const override { return saveFailing_; }
    void poll() override { deliverReports(); }
    bool writing() const override;

    // Blocks until the newest save() so far has been written; true when it is
    // on disk, false when that write failed.
    bool waitUntilSaved();
    // Generation numbers count save() calls; the saved one is the newest on disk.
    unsigned long long requestedGeneration() const { return writer_.submittedGeneration(); }
    unsigned long long savedGeneration() const { return writer_.savedGeneration(); }

    const std::string& path() const { return path_; }

private:
    enum class Copy { Loaded, Missing, Unreadable, Damaged };
    void load();
    // Loads `file` into the table when it reads and decodes.
    Copy loadCopy(const std::string& file);
    // `stem` followed by the first number that names no file.
    std::string freeName(const std::string& stem);
    // Moves a damaged copy out of the way, under the first free ".damaged-<n>".
    void keepAside(const std::string& file, const std::string& reason);
    // Logs the values a load left out or clamped and copies the file as read.
    void keepOriginal(const std::string& file, const std::string& contents, const std::vector<std::string>& repairs);
    // Runs on the writer thread.
    bool write(const PrefEntries& snapshot);
    void report(bool error, const std::string& text);
    void deliverReports();

    std::string path_, prevPath_, tmpPath_;
    Log& log_;
    FileSystem& files_;
    // Whether "<path>" holds a good copy that a save should rotate to ".prev".
    // Touched by the loader, then only by write jobs, which never overlap.
    bool liveIsGood_ = false;
    // A copy at "<path>" that could not be read; the first write moves it aside.
    std::atomic<bool> unreadable_{false};
    std::atomic<bool> saveFailing_{false};

    struct Report {
        bool error;
        std::string text;
    };
    mutable std::mutex reportsMutex_;
    std::vector<Report> reports_;

    // Declared last: its thread is joined before the members it uses go away.
    BackgroundWriter writer_;
};

}  // namespace engine
