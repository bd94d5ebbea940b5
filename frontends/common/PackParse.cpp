/*
 * Tries the templates, then the pictures, then the configuration, and gathers the error texts into
 * one list in that order. A resource that fails to parse does not end the run, so one call can
 * report problems from all three groups.
 */
#include "frontends/common/PackParse.h"

#include "engine/content/Config.h"
#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateCache.h"
#include "engine/ui/PictureLibrary.h"

namespace frontend {

namespace {

const char* const kTemplateFolders[] = {"scenes/", "gameScenes/", "about/"};
const char* const kPictureFolders[] = {"icons/", "pictures/"};

// JSON resources lose their extension; other files (images, sounds) keep it.
bool isJsonResource(const std::string& name) { return name.find('.', name.rfind('/') + 1) == std::string::npos; }

}  // namespace

std::vector<std::string> packParseProblems(const engine::ResourceIndex& resources, engine::TemplateCache& templates) {
    std::vector<std::string> problems;
    for (auto* folder : kTemplateFolders)
        for (auto& name : resources.namesUnder(folder))
            if (isJsonResource(name)) templates.get(name, &problems);
    engine::PictureLibrary pictures(resources);
    for (auto* folder : kPictureFolders)
        for (auto& name : resources.namesUnder(folder)) {
            // Declared anew for each name, so that the message of one picture cannot be pushed
            // again for the next.
            std::string error;
            if (isJsonResource(name) && !pictures.find(name, &error)) problems.push_back(error);
        }
    std::string error;
    // The returned configuration is dropped; only the error text matters here, and empty means no
    // problem.
    engine::Config::fromResources(resources, error);
    if (!error.empty()) problems.push_back(error);
    return problems;
}

}  // namespace frontend
