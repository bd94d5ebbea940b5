// The index of the content pack: resource name -> file contents. A JSON file
// "gameScenes/naka1.json" is the resource "gameScenes/naka1"; other files keep
// their extension. Lookups only ever consult the index: a name that is not in
// it is "not found", never a file path built from the name.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

struct EmbeddedFile {
    const char* path;  // relative to the content folder, with extension
    const unsigned char* data;
    unsigned long size;
};

class ResourceIndex {
public:
    static ResourceIndex fromEmbedded(const EmbeddedFile* files, size_t count);
    // Reads every regular file under `dir`; `error` is set when it cannot be read.
    static ResourceIndex fromDirectory(const std::string& dir, std::string& error);

    void add(const std::string& relativePath, std::string contents);
    bool has(const std::string& name) const { return files_.count(name) != 0; }
    // Contents of a resource, or nullptr when it is not in the index.
    const std::string* find(const std::string& name) const;
    // The file a resource came from, for messages ("gameScenes/naka1.json").
    std::string fileOf(const std::string& name) const;
    // Resource names that start with `prefix`, sorted.
    std::vector<std::string> namesUnder(const std::string& prefix) const;
    size_t size() const { return files_.size(); }

private:
    struct Entry {
        std::string file;
        std::string contents;
    };
    std::map<std::string, Entry> files_;
};

}  // namespace engine
