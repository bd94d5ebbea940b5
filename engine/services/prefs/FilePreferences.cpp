// Loading and atomic, durable saving of the file-backed store (see
// FilePreferences.h).
#include "engine/services/prefs/FilePreferences.h"

#include "engine/core/Log.h"

namespace engine {

// The members initialise in declaration order, so path_ is ready when the two other names are
// built from it. The load runs here before any job is submitted, so it can touch the table and
// flags without meeting a write.
FilePreferences::FilePreferences(std::string path, Log& log, SaveMode mode, FileSystem* files)
    : path_(std::move(path)),
      prevPath_(path_ + ".prev"),
      tmpPath_(path_ + ".tmp"),
      log_(log),
      files_(files ? *files : diskFileSystem()),
      writer_(mode == SaveMode::Synchronous) {
    load();
}

FilePreferences::~FilePreferences() {
    // Waiting first puts the last job's reports in the list before they are delivered for the
    // final time.
    writer_.waitUntilDone();
    deliverReports();
}

// The table is replaced only after the whole file has decoded, so every other outcome leaves its
// values as they were. A missing file is not reported.
FilePreferences::Copy FilePreferences::loadCopy(const std::string& file) {
    std::string contents, error;
    ReadResult read = files_.read(file, contents, error);
    if (read == ReadResult::Missing) return Copy::Missing;
    if (read == ReadResult::Failed) {
        report(true, "preferences: cannot read " + file + " (" + error + "); it is left as it is");
        return Copy::Unreadable;
    }
    PrefEntries loaded;
    std::vector<std::string> repairs;
    if (!decodePrefsFile(contents, loaded, error, repairs)) {
        keepAside(file, error);
        return Copy::Damaged;
    }
    if (!repairs.empty()) keepOriginal(file, contents, repairs);
    table_.clear();
    for (auto& [key, value] : loaded) table_.set(key, std::move(value));
    return Copy::Loaded;
}

void FilePreferences::load() {
    // A leftover temporary file is a save that never reached its rename: the
    // values it may hold were never promised to the player.
    if (files_.exists(tmpPath_)) files_.remove(tmpPath_);

    Copy live = loadCopy(path_);
    // Only a copy that decoded may later be rotated. After a damaged or unreadable one this stays
    // false, so the next write does not push it over a good ".prev".
    liveIsGood_ = live == Copy::Loaded;
    unreadable_ = live == Copy::Unreadable;
    // A missing live file also leads here, as when a save was cut off between its two renames.
    if (!liveIsGood_ && loadCopy(prevPath_) == Copy::Loaded)
        report(false, "preferences: loaded the previous copy " + prevPath_);
    deliverReports();
}

// Waits first because a write job also changes unreadable_ and liveIsGood_, and may already have
// moved the unread copy aside. A successful retry replaces the whole table, including values set
// since the failed load.
bool FilePreferences::retryRead() {
    waitUntilSaved();
    if (!unreadable_) return true;
    Copy live = loadCopy(path_);
    if (live != Copy::Unreadable) {
        unreadable_ = false;
        liveIsGood_ = live == Copy::Loaded;
        if (liveIsGood_) report(false, "preferences: read " + path_ + " on retry");
    }
    deliverReports();
    return !unreadable_;
}

// Counts up from 1, so copies kept earlier are not overwritten: with "damaged-1" and "damaged-2"
// present the result ends in 3.
std::string FilePreferences::freeName(const std::string& stem) {
    for (int n = 1;; ++n) {
        std::string name = stem + std::to_string(n);
        if (!files_.exists(name)) return name;
    }
}

void FilePreferences::keepAside(const std::string& file, const std::string& reason) {
    std::string aside = freeName(file + ".damaged-");
    std::string error;
    if (files_.rename(file, aside, error)) {
        report(true, "preferences: " + file + " is damaged (" + reason + "); kept aside as " + aside);
    } else {
        report(true, "preferences: " + file + " is damaged (" + reason + ") and could not be kept aside (" +
                         error + ")");
    }
}

// Copies instead of moving, since the live file stays in use. The copy is needed because the next
// save turns that file into ".prev" and the one after replaces it.
void FilePreferences::keepOriginal(const std::string& file, const std::string& contents,
                                   const std::vector<std::string>& repairs) {
    for (const std::string& repair : repairs) report(true, "preferences: " + file + ": " + repair);
    std::string aside = freeName(file + ".damaged-");
    std::string error;
    if (files_.writeDurably(aside, contents, error)) {
        report(true, "preferences: the other keys of " + file + " are loaded; the original is kept as " + aside);
    } else {
        files_.remove(aside);
        report(true, "preferences: the other keys of " + file + " are loaded; the original could not be copied (" +
                         error + ")");
    }
}

void FilePreferences::save() {
    deliverReports();
    // Copied on the calling thread, so the job never reads the table while the game changes it.
    PrefEntries snapshot = table_.entries();
    writer_.submit([this, snapshot = std::move(snapshot)] { return write(snapshot); });
    if (writer_.synchronous()) deliverReports();
}

bool FilePreferences::waitUntilSaved() {
    bool saved = writer_.waitUntilDone();
    deliverReports();
    return saved;
}

bool FilePreferences::writing() const {
    // A job reports before it counts as finished: once the writer is idle,
    // every report of its jobs is in the list.
    if (writer_.busy()) return true;
    // Undelivered reports count as writing too, so a caller waiting for false has to keep calling
    // poll().
    std::lock_guard<std::mutex> lock(reportsMutex_);
    return !reports_.empty();
}

bool FilePreferences::write(const PrefEntries& snapshot) {
    std::string error;
    // Reads `error` as the failed step left it. The false it returns keeps this generation from
    // counting as saved.
    auto fail = [&](const std::string& step, const std::string& consequence) {
        report(true, "preferences: could not save " + path_ + " (" + step + ": " + error + "); " + consequence);
        saveFailing_ = true;
        return false;
    };
    const std::string kept = "the last saved copy is kept";

    if (unreadable_) {
        // The game goes on without the copy it could not read: move it, never
        // write over it, so that it can still be recovered.
        std::string aside = freeName(path_ + ".unread-");
        // If the rename fails but the file is gone, there is nothing left to protect and the save
        // goes on. If it is still there the save stops, because the last rename would replace it.
        if (files_.rename(path_, aside, error))
            report(true, "preferences: the saved game that could not be read is kept as " + aside);
        else if (files_.exists(path_))
            return fail("moving the unread copy aside", "the unread copy is left as it is");
        unreadable_ = false;
    }

    if (!files_.writeDurably(tmpPath_, encodePrefsFile(snapshot), error)) {
        files_.remove(tmpPath_);
        return fail("writing the new copy", kept);
    }
    if (liveIsGood_) {
        // A saved copy removed behind our back leaves nothing to keep.
        if (!files_.rename(path_, prevPath_, error) && files_.exists(path_)) {
            files_.remove(tmpPath_);
            return fail("keeping the previous copy", kept);
        }
        // Until the next rename only ".prev" holds a good copy; the loader
        // falls back to it.
        liveIsGood_ = false;
    }
    // If this fails after the rotation, the last good values are in ".prev" only. liveIsGood_ is
    // then false, so the next write skips the rotation and leaves them alone.
    if (!files_.rename(tmpPath_, path_, error)) {
        files_.remove(tmpPath_);
        return fail("replacing the saved copy", kept);
    }
    // Set before the folder is flushed: even if that fails, the new file is in place and the next
    // save must rotate it.
    liveIsGood_ = true;
    if (!files_.syncFolderOf(path_, error)) return fail("flushing the folder", "the new copy may not survive a power cut");
    // The exchange clears the flag and tells whether it was set, so recovery is logged once, on
    // the first success after a failure.
    if (saveFailing_.exchange(false)) report(false, "preferences: saved " + path_ + " again");
    return true;
}

void FilePreferences::report(bool error, const std::string& text) {
    std::lock_guard<std::mutex> lock(reportsMutex_);
    reports_.push_back({error, text});
}

// Swaps the list out under the lock and logs after releasing it, so a job calling report() never
// waits for the log.
void FilePreferences::deliverReports() {
    std::vector<Report> reports;
    {
        std::lock_guard<std::mutex> lock(reportsMutex_);
        reports.swap(reports_);
    }
    for (auto& r : reports) {
        if (r.error) log_.error(r.text);
        else log_.info(r.text);
    }
}

}  // namespace engine
