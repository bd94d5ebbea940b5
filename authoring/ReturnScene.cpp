// Which game scenes read the scene to go back to, from the templates and
// the navigation commands.
#include "authoring/ReturnScene.h"

#include <algorithm>
#include <map>

#include "engine/content/TemplateCache.h"
#include "frontends/common/Reachability.h"
#include "game/navigation/NavigationTable.h"

namespace authoring {

namespace {

bool has(const std::vector<CommandTest>& tests, CommandTest::Kind kind) {
    return std::any_of(tests.begin(), tests.end(), [&](const CommandTest& t) { return t.kind == kind; });
}

bool sets(const std::vector<CommandEffect>& effects) {
    return std::any_of(effects.begin(), effects.end(),
                       [](const CommandEffect& e) { return e.kind == CommandEffect::SetModori; });
}

}  // namespace

// Works in two passes: the first finds the readers, the second looks for a way into one of them
// that leaves the value as it was. An empty set says that no scene reads the value; nullopt says
// that it must count in every scene.
std::optional<std::set<std::string>> scenesReadingReturnScene(engine::TemplateCache& templates,
                                                              const NavigationTable& navigation) {
    std::map<std::string, frontend::SceneLinks> links;
    // A scene whose template is not found gets no entry, so it is neither a reader nor a way into
    // one.
    for (const std::string& scene : navigation.scenes())
        if (auto parsed = templates.get("gameScenes/" + scene)) links[scene] = frontend::sceneLinks(*parsed);
    std::set<std::string> readers;
    for (auto& [scene, link] : links)
        for (const std::string& name : link.commands)
            if (const NavigationCommand* command = navigation.find(name))
                for (const CommandRule& rule : command->rules)
                    if (has(rule.tests, CommandTest::ModoriIs)) readers.insert(scene);
    // Needs the full set of readers, since a scene early in the map may lead to one that comes
    // late.
    for (auto& [scene, link] : links) {
        if (readers.count(scene)) continue;
        // A plain link runs no command that could set the value, so a single one into a reader
        // settles it.
        for (const std::string& target : link.scenes)
            if (readers.count(target)) return std::nullopt;
        for (const std::string& name : link.commands) {
            const NavigationCommand* command = navigation.find(name);
            if (!command) continue;
            // Judged rule by rule: when a command has two rules moving to a reader and only one of
            // them sets the value, the other still gives nullopt.
            for (const CommandRule& rule : command->rules)
                for (const std::string& target : rule.moves)
                    if (readers.count(target) && !sets(rule.effects)) return std::nullopt;
        }
    }
    return readers;
}

}  // namespace authoring
