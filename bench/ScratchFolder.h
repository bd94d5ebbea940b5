// A fresh folder under the system temp folder for a benchmark's files,
// removed with everything in it at the end.
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace bench {

struct ScratchFolder {
    ScratchFolder() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string file() const { return (path / "save.json").string(); }
    std::filesystem::path path;
};

}  // namespace bench
