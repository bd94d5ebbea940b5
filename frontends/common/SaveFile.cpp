#include "frontends/common/SaveFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/services/prefs/FilePreferences.h"
#include "engine/services/prefs/MemoryPreferences.h"

namespace frontend {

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
        if (path.empty()) {
            out.prefs = std::make_unique<engine::MemoryPreferences>();
            return true;
        }
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder of the save file " + path + ": " + ec.message();
            return false;
        }
        auto file = std::make_unique<engine::FilePreferences>(path, log);
        engine::FilePreferences* store = file.get();
        out.waitUntilSaved = [store] { return store->waitUntilSaved(); };
        out.prefs = std::move(file);
        return true;
    };
}

}  // namespace frontend
