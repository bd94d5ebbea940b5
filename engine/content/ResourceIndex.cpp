/*
 * Holds the content pack in memory as a sorted map from resource name to file contents, filled
 * either from arrays built into the program or from a folder on disk. Both loaders pass their
 * files through add, which derives the name, and the lookups then read only the map, so the disk
 * is not touched again after loading.
 */
#include "engine/content/ResourceIndex.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {
// The size test is strict, so a file called just ".json" keeps its name instead of ending up with
// none. For "pic.json", 8 characters, the last 5 match and the first 3 remain.
std::string resourceName(const std::string& relativePath) {
    const std::string json = ".json";
    if (relativePath.size() > json.size() && relativePath.compare(relativePath.size() - json.size(), json.size(), json) == 0)
        return relativePath.substr(0, relativePath.size() - json.size());
    return relativePath;
}
}  // namespace

void ResourceIndex::add(const std::string& relativePath, std::string contents) {
    // A later file with the same resource name replaces the earlier one; "a.json" and "a" collide
    // this way.
    files_[resourceName(relativePath)] = Entry{relativePath, std::move(contents)};
}

ResourceIndex ResourceIndex::fromEmbedded(const EmbeddedFile* files, size_t count) {
    ResourceIndex index;
    for (size_t i = 0; i < count; ++i)
        index.add(files[i].path, std::string(reinterpret_cast<const char*>(files[i].data), files[i].size));
    return index;
}

ResourceIndex ResourceIndex::fromDirectory(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    ResourceIndex index;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "content folder not found: " + dir;
        return index;
    }
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        index.add(fs::relative(it->path(), dir, ec).generic_string(), contents.str());
    }
    if (ec) error = "cannot read the content folder " + dir + ": " + ec.message();
    return index;
}

const std::string* ResourceIndex::find(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second.contents;
}

std::string ResourceIndex::fileOf(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? name : it->second.file;
}

std::vector<std::string> ResourceIndex::namesUnder(const std::string& prefix) const {
    std::vector<std::string> out;
    // Names that share a prefix are neighbours in the sorted map, so the walk can stop at the
    // first mismatch.
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace engine
