// The scene graph behind `validate`. Navigation commands give their targets
// as data; the few area-script operations and timed events that run a
// command themselves are listed here.
#include "frontends/common/Reachability.h"

#include <algorithm>
#include <functional>

#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/reflect/TypeInfo.h"
#include "game/navigation/NavigationTable.h"

namespace frontend {

namespace {

// Operations that run a navigation command from inside an area script.
struct OperationMove {
    // Compared exactly with the part of a binding's call before the first dot.
    const char* type;
    const char* operation;  // "*": any operation of the type
    const char* command;
};

// Read by bindingExits: a binding that calls "Room6.RebaDown" matches the row for Room6 and adds
// GotoBan6 to the scene's commands.
const OperationMove kOperationMoves[] = {
    {"Room1", "Onpass1Enter", "GotoKoya7b"},      {"Room1", "OnUseItem4", "GotoNaka1"},
    {"Room1", "OnUseItem10", "GotoKoya8c"},       {"Room1", "GoCube1", "GotoCube1"},
    {"Room2", "OnUseItem9", "GotoNaka2_3key"},    {"Room2", "Naka2_1", "GotoNaka2_1"},
    {"Room2", "OnEnterPoti3", "GotoNaka2_6"},     {"Room3", "NeoIdou", "GotoCube4"},
    {"Room3", "NeoIdou2", "GotoDave1"},           {"Room3", "OnUseItem14", "GotoCube3_2"},
    {"Room3", "OnEnterPoti6", "GotoCube3_6a"},    {"Room3_gkan", "Go4", "GotoCube4_2"},
    {"Room4", "UseItem15", "GotoDave1_1a"},       {"Room4_gbuttn", "GbuttonEnter", "GotoDave1_1a"},
    {"Room4", "Onpass2Enter", "GotoDave3_1a"},    {"Room5", "OnUseItem11", "GotoHasi5a"},
    {"Room5", "OnEnterPoti4", "GotoHasi4c"},      {"Room5_hasi", "Fin", "GotoHasi4"},
    {"Room6", "RebaDown", "GotoBan6"},            {"Room6", "RebaUp", "GotoBan7"},
    {"Room6", "OnUseItem19", "GotoBan3"},         {"Room7", "OnUseItem16", "GotoAco2_2"},
    {"Room7", "OnGetItem19", "GotoAco2_1"},       {"Room7", "OnReba", "GotoAco5"},
    {"Room7", "OnButton", "GotoAco4_1"},          {"Tower", "UpReba", "GotoKawa3_anime"},
    {"Tower", "OnUseItem12", "GotoTou8"},         {"Tower", "OnEnterPoti4", "GotoTou10"},
    {"Tower_entrance", "*", "GotoTou1_anime"},    {"Kawa_poti", "OnEnterKawaPo", "GotoKawa3"},
    {"StonsUse", "StoneBtn", "GotoMon3"},
};

// Events that move on by themselves when a scene carrying the type is shown.
struct TimedMove {
    // Type and scene must both match, because the same type sits in several scenes and runs
    // another command in each: Jump gives GotoRoom3 in mon3 but GotoEnddoor1 in aco6.
    const char* type;
    const char* scene;
    const char* command;
};

const TimedMove kTimedMoves[] = {
    {"Jump", "mon3", "GotoRoom3"},         {"Jump", "ban6", "GotoBan6_anime"}, {"Jump", "ban7", "GotoBan7_anime"},
    {"Jump", "aco5", "GotoAco5_anime"},    {"Jump", "aco6", "GotoEnddoor1"},   {"Jump", "enddoor1", "GotoEnddoor2"},
    {"Room2", "naka2_3key", "GotoNaka2_1"},
};

// Visits a node before its children, so the links come out in the order of the template tree.
void forEachNode(const engine::TemplateNode& node, const std::function<void(const engine::TemplateNode&)>& visit) {
    visit(node);
    for (auto& child : node.children) forEachNode(child, visit);
}

// The commands and scenes one binding value can lead to.
void bindingExits(const nlohmann::json& value, std::vector<std::string>& commands, std::vector<std::string>& scenes) {
    // A binding is either the call itself as a string or an object that holds it under "call". An
    // object without that key gives an empty call, which has no dot and so leads nowhere; value()
    // throws on a JSON value that is not an object.
    std::string call = value.is_string() ? value.get<std::string>() : value.value("call", std::string());
    size_t dot = call.find('.');
    if (dot == std::string::npos) return;
    std::string type = call.substr(0, dot), op = call.substr(dot + 1);
    if (type == "MoveMethod") commands.push_back(op);
    // Only the object form can carry an argument, so a plain "Move.OnMove" string names no scene.
    if (type == "Move" && op == "OnMove" && value.is_object() && value.contains("arg") && value["arg"].is_string())
        scenes.push_back(value["arg"].get<std::string>());
    // The loop runs on after a match, so an operation listed in several rows would add the command
    // of each.
    for (auto& m : kOperationMoves)
        if (type == m.type && (op == m.operation || std::string(m.operation) == "*")) commands.push_back(m.command);
}

}  // namespace

SceneLinks sceneLinks(const engine::Template& scene) {
    const std::string prefix = "gameScenes/";
    // "gameScenes/mon3" becomes "mon3", the form used in kTimedMoves. A template outside that
    // folder gets an empty name, which matches no timed move, but its bindings are still read.
    std::string name = scene.resource.compare(0, prefix.size(), prefix) == 0 ? scene.resource.substr(prefix.size()) : "";
    SceneLinks links;
    forEachNode(scene.root, [&](const engine::TemplateNode& node) {
        for (auto& component : node.components) {
            for (auto& t : kTimedMoves)
                if (component.type->name == t.type && name == t.scene) links.commands.push_back(t.command);
            for (auto& field : component.fields)
                if (field.field->kind == engine::FieldKind::Binding) bindingExits(field.value, links.commands, links.scenes);
        }
    });
    // Duplicates are left in: two buttons bound to the same command list it twice, and sceneExits
    // drops the repeats.
    return links;
}

// Scenes named directly by Move.OnMove come first, followed by the targets of the commands, since
// both end up in links.scenes before the repeats are removed.
std::vector<std::string> sceneExits(const engine::Template& scene, const NavigationTable& navigation) {
    SceneLinks links = sceneLinks(scene);
    for (auto& command : links.commands)
        for (auto& target : navigation.targets(command)) links.scenes.push_back(target);
    std::vector<std::string> out;
    // A linear search instead of a set keeps the scenes in the order they were found.
    for (auto& s : links.scenes)
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    return out;
}

// Walks the graph with a work list. A scene is put on the list only when its insertion into `seen`
// succeeds, so each is expanded once and scenes that lead back to each other cannot loop for ever.
std::set<std::string> reachableScenes(engine::TemplateCache& templates, const NavigationTable& navigation,
                                      const std::string& start) {
    std::set<std::string> seen{start};
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        // Taken as a copy, since pop_back destroys the element.
        std::string scene = todo.back();
        todo.pop_back();
        auto parsed = templates.get("gameScenes/" + scene);
        // The scene is already in `seen` from when it was found, so skipping it here drops only
        // its exits.
        if (!parsed) continue;
        for (auto& next : sceneExits(*parsed, navigation))
            if (seen.insert(next).second) todo.push_back(next);
    }
    return seen;
}

}  // namespace frontend
