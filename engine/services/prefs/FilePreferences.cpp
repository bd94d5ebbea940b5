// Loading and atomic, durable saving of the file-backed store (see
// FilePreferences.h).
#include "engine/services/prefs/FilePreferences.h"

#include "engine/services/Log.h"

namespace engine {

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
    writer_.waitUntilDone();
    deliverReports();
}

void FilePreferences::load() {
    // A leftover temporary file is a save that never reached its rename: the
    // values it may hold were never promised to the player.
    if (files_.exists(tmpPath_)) files_.remove(tmpPath_);

    for (const std::string* candidate : {&path_, &prevPath_}) {
        std::string contents, error;
        ReadResult read = files_.read(*candidate, contents, error);
        if (read == ReadResult::Missing) continue;
        PrefEntries loaded;
        if (read == ReadResult::Failed || !decodePrefsFile(contents, loaded, error)) {
            keepAside(*candidate, error);
            continue;
        }
        for (auto& [key, value] : loaded) table_.set(key, std::move(value));
        liveIsGood_ = candidate == &path_;
        if (!liveIsGood_) report(false, "preferences: loaded the previous copy " + prevPath_);
        break;
    }
    deliverReports();
}

void FilePreferences::keepAside(const std::string& file, const std::string& reason) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = file + ".damaged-" + std::to_string(n);
        if (!files_.exists(aside)) break;
    }
    std::string error;
    if (files_.rename(file, aside, error)) {
        report(true, "preferences: " + file + " is damaged (" + reason + "); kept aside as " + aside);
    } else {
        report(true, "preferences: " + file + " is damaged (" + reason + ") and could not be kept aside (" +
                         error + ")");
    }
}

void FilePreferences::save() {
    deliverReports();
    PrefEntries snapshot = table_.entries();
    writer_.submit([this, snapshot = std::move(snapshot)] { return write(snapshot); });
    if (writer_.synchronous()) deliverReports();
}

bool FilePreferences::waitUntilSaved() {
    bool saved = writer_.waitUntilDone();
    deliverReports();
    return saved;
}

bool FilePreferences::write(const PrefEntries& snapshot) {
    std::string error;
    auto fail = [&](const std::string& step, const std::string& consequence) {
        report(true, "preferences: could not save " + path_ + " (" + step + ": " + error + "); " + consequence);
        return false;
    };
    const std::string kept = "the last saved copy is kept";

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
    if (!files_.rename(tmpPath_, path_, error)) {
        files_.remove(tmpPath_);
        return fail("replacing the saved copy", kept);
    }
    liveIsGood_ = true;
    if (!files_.syncFolderOf(path_, error)) return fail("flushing the folder", "the new copy may not survive a power cut");
    return true;
}

void FilePreferences::report(bool error, const std::string& text) {
    std::lock_guard<std::mutex> lock(reportsMutex_);
    reports_.push_back({error, text});
}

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
