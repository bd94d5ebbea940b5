/*
 * Works out the default place of the saved game and makes the storage factories that
 * GameSession::open calls. One opens the file itself for play; the other decodes it into a store
 * in memory, so that what the session changes does not reach the file.
 */
#include "frontends/common/SaveFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/services/prefs/FilePreferences.h"
#include "engine/services/prefs/MemoryPreferences.h"
#include "engine/services/prefs/PrefsFile.h"

namespace frontend {

// A variable that is set but empty counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/escape-game/save; with neither variable it lies under the current folder.
std::string defaultSavePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data && *data) base = data;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
    else base = ".";
    return base + "/escape-game/save";
}

StorageFactory saveFileStorage(std::string path) {
    return [path](engine::Log& log, Storage& out, std::string& error) {
        // No waitUntilSaved is set for a store in memory; GameSession::flush checks for that
        // before it calls it.
        if (path.empty()) {
            out.prefs = std::make_unique<engine::MemoryPreferences>();
            return true;
        }
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        // A folder that already exists is not an error, and a bare file name has no folder to
        // create; in both cases `ec` stays clear.
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder of the save file " + path + ": " + ec.message();
            return false;
        }
        auto file = std::make_unique<engine::FilePreferences>(path, log);
        // Taken before the move below, which empties `file`. The callback may use the pointer only
        // while out.prefs still holds this store.
        engine::FilePreferences* store = file.get();
        out.waitUntilSaved = [store] { return store->waitUntilSaved(); };
        out.prefs = std::move(file);
        return true;
    };
}

StorageFactory savedGameCopy(std::string path) {
    return [path](engine::Log&, Storage& out, std::string& error) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        engine::PrefEntries entries;
        std::string why;
        std::vector<std::string> repairs;  // values left out: the picture shows what the game would load
        if (!in || !engine::decodePrefsFile(bytes.str(), entries, why, repairs)) {
            error = "cannot read the saved game " + path + ": " + (in ? why : "no such file");
            return false;
        }
        auto prefs = std::make_unique<engine::MemoryPreferences>();
        for (auto& [key, value] : entries) {
            // An entry that is not an int must hold a string, as std::get throws for any other
            // type.
            if (auto* number = std::get_if<int>(&value)) prefs->setInt(key, *number);
            else prefs->setString(key, std::get<std::string>(value));
        }
        out.prefs = std::move(prefs);
        return true;
    };
}

}  // namespace frontend
