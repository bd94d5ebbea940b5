// Where the game's scene-local memory is read, from the templates and the
// navigation commands.
#include "authoring/SceneMemory.h"

#include <algorithm>
#include <map>

#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/reflect/TypeInfo.h"
#include "frontends/common/Reachability.h"
#include "game/navigation/NavigationTable.h"

namespace authoring {

namespace {

// The component of a button of the four-button panel, and the flags it sets
// when built.
const char* const kPanelType = "Room4_gbuttn";
const char* const kPanelFlags[] = {"g1", "g2", "g3", "g4"};

// One test of the kind among the rule's tests is enough; a rule without tests has none.
bool has(const std::vector<CommandTest>& tests, CommandTest::Kind kind) {
    return std::any_of(tests.begin(), tests.end(), [&](const CommandTest& t) { return t.kind == kind; });
}

bool sets(const std::vector<CommandEffect>& effects) {
    return std::any_of(effects.begin(), effects.end(),
                       [](const CommandEffect& e) { return e.kind == CommandEffect::SetModori; });
}

// Looks through the node itself and everything below it, and stops at the first component of the
// type.
bool builds(const engine::TemplateNode& node, const std::string& type) {
    for (auto& component : node.components)
        if (component.type->name == type) return true;
    return std::any_of(node.children.begin(), node.children.end(),
                       [&](const engine::TemplateNode& child) { return builds(child, type); });
}

// Works on links already gathered, so it reads no template itself. A scene that is not in `links`
// is not looked at, either as a reader or as a way in.
std::optional<std::set<std::string>> returnSceneReaders(const std::map<std::string, frontend::SceneLinks>& links,
                                                        const NavigationTable& navigation) {
    std::set<std::string> readers;
    for (auto& [scene, link] : links)
        for (const std::string& name : link.commands)
            if (const NavigationCommand* command = navigation.find(name))
                for (const CommandRule& rule : command->rules)
                    if (has(rule.tests, CommandTest::ModoriIs)) readers.insert(scene);
    // A separate pass, because a way in can be judged only once all readers are known.
    for (auto& [scene, link] : links) {
        // The exits of a reader are not judged, not even those to another reader.
        if (readers.count(scene)) continue;
        for (const std::string& target : link.scenes)
            if (readers.count(target)) return std::nullopt;
        for (const std::string& name : link.commands) {
            const NavigationCommand* command = navigation.find(name);
            if (!command) continue;
            // The effects must be those of the very rule that makes the move; a sibling rule that
            // sets the value does not help.
            for (const CommandRule& rule : command->rules)
                for (const std::string& target : rule.moves)
                    if (readers.count(target) && !sets(rule.effects)) return std::nullopt;
        }
    }
    return readers;
}

}  // namespace

// One pass over the templates serves both answers: it collects the links of each scene and notes
// whether the scene builds the panel.
SceneMemory sceneMemory(engine::TemplateCache& templates, const NavigationTable& navigation) {
    SceneMemory memory;
    std::map<std::string, frontend::SceneLinks> links;
    for (const std::string& scene : navigation.scenes())
        if (auto parsed = templates.get("gameScenes/" + scene)) {
            links[scene] = frontend::sceneLinks(*parsed);
            if (builds(parsed->root, kPanelType)) memory.panelFlags.insert(scene);
        }
    // Must follow the loop: with links still missing, a reader or an unset way into one could be
    // overlooked and the value be left out where it matters.
    memory.returnScene = returnSceneReaders(links, navigation);
    return memory;
}

// Matches the whole key: "g1" is a panel flag, "g10" is not.
bool isPanelFlag(const std::string& key) {
    return std::find(std::begin(kPanelFlags), std::end(kPanelFlags), key) != std::end(kPanelFlags);
}

}  // namespace authoring
