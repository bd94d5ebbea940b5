// The content pack's checks, one section per kind of problem.
#include "authoring/Validate.h"

#include <functional>
#include <set>

#include "authoring/LayoutLint.h"
#include "authoring/SvgSubset.h"
#include "engine/content/Config.h"
#include "engine/content/ResourceIndex.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/content/TemplateParser.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/ads/AdSimulation.h"
#include "engine/ui/ImageName.h"
#include "engine/ui/PictureLibrary.h"
#include "frontends/common/PackParse.h"
#include "frontends/common/Reachability.h"
#include "game/navigation/NavigationTable.h"

namespace authoring {

namespace {

// forEachField and layout both walk the pack by this list, so templates in a folder that isn't
// named here escape the reference, image and layout checks.
const char* const kTemplateFolders[] = {"scenes/", "gameScenes/", "about/"};
const char* const kPictureFolders[] = {"icons/", "pictures/"};
const char* const kTopLevelScenes[] = {"splash", "title", "main", "ending"};
// Items are numbered from 0, so the last close-up asked for is about/Item19 and the last plain
// icon icons/icon19.
const int kItems = 20;

// JSON resources lose their extension; other files (images, sounds) keep it.
bool isJsonResource(const std::string& name) { return name.find('.', name.rfind('/') + 1) == std::string::npos; }

// Tells the two kinds apart by a dot after the last slash: "scenes/main" is kept, "art/door.svg"
// is dropped.
std::vector<std::string> jsonResourcesUnder(const engine::ResourceIndex& resources, const char* folder) {
    std::vector<std::string> out;
    for (auto& name : resources.namesUnder(folder))
        if (isJsonResource(name)) out.push_back(name);
    return out;
}

// The top-level scenes, every game scene a navigation command moves to, the
// close-ups and the icons.
std::vector<std::string> requiredResources(const NavigationTable& navigation) {
    std::vector<std::string> out;
    for (auto* scene : kTopLevelScenes) out.push_back(std::string("scenes/") + scene);
    // Several commands may lead to one scene; the set lets its name into the list once, so a
    // missing scene gives one problem and not one per command.
    std::set<std::string> targets;
    for (auto& command : navigation.commands())
        for (auto& scene : navigation.targets(command.name))
            if (targets.insert(scene).second) out.push_back("gameScenes/" + scene);
    for (int i = 0; i < kItems; ++i) out.push_back("about/Item" + std::to_string(i));
    for (int i = 0; i < kItems; ++i) out.push_back("icons/icon" + std::to_string(i));
    out.push_back("icons/icon7a");
    out.push_back("icons/icon8a");
    return out;
}

// Visits a node before its children, and children in their stored order. The path joins names with
// "/", beginning with the one the caller gives for the root, so siblings of the same name share a
// path in messages.
void forEachNode(const engine::TemplateNode& node, const std::string& path,
                 const std::function<void(const engine::TemplateNode&, const std::string&)>& visit) {
    visit(node, path);
    for (auto& child : node.children) forEachNode(child, path + "/" + child.name, visit);
}

// The "#Name" values of a field: object references and binding targets and arguments.
std::vector<std::string> sceneReferences(const engine::FieldSetting& f) {
    // These point into the setting's own JSON, so they hold only as long as `f` does; the strings
    // are copied out below.
    std::vector<const nlohmann::json*> values;
    switch (f.field->kind) {
        case engine::FieldKind::Object:
        case engine::FieldKind::ComponentRef: values.push_back(&f.value); break;
        case engine::FieldKind::ComponentList:
            for (auto& e : f.value) values.push_back(&e);
            break;
        case engine::FieldKind::Binding:
            // Both tests are needed before the lookup: on a const JSON value, operator[] demands
            // an object that has the key. A binding with no "arg" thus adds only its target.
            if (f.value.is_object())
                for (const char* key : {"target", "arg"})
                    if (f.value.contains(key)) values.push_back(&f.value[key]);
            break;
        default: break;
    }
    std::vector<std::string> out;
    // Only a string with "#" as its very first character counts: "#stage" yields "stage", while
    // "stage" and "a#b" are plain values. The type is tested first because get<std::string>()
    // throws on anything else.
    for (auto* v : values)
        if (v->is_string() && v->get<std::string>().rfind('#', 0) == 0) out.push_back(v->get<std::string>().substr(1));
    return out;
}

// One run of the checks. They share the template cache and append to the same lists, and those
// that use `navigation` need it filled beforehand. validateContent initialises the members by
// position, so their order here matters.
struct Validator {
    const engine::ResourceIndex& resources;
    engine::TemplateCache templates;
    NavigationTable navigation;
    std::vector<std::string> problems;
    std::vector<std::string> warnings;

    // What a reload of the content folder refuses too.
    void parseAll() {
        // The checks below pass over a template the cache gives as null, and leave it to this step
        // to say why it doesn't parse.
        for (auto& p : frontend::packParseProblems(resources, templates)) problems.push_back(p);
    }

    void required() {
        for (auto& name : requiredResources(navigation))
            if (!resources.has(name)) problems.push_back(resources.fileOf(name) + ".json: missing (the game asks for " + name + ")");
    }

    // Objects of the loaded scenes are those of the top-level scenes.
    void sceneObjectReferences() {
        // Names from all the scenes are pooled before any reference is looked at. A reference is
        // therefore accepted when any one of these scenes has the object, even if that scene isn't
        // the one loaded at the time.
        std::set<std::string> names;
        for (auto& scene : jsonResourcesUnder(resources, "scenes/"))
            if (auto t = templates.get(scene))
                forEachNode(t->root, t->root.name, [&](const engine::TemplateNode& n, const std::string&) { names.insert(n.name); });
        forEachField([&](const engine::Template& t, const std::string& path, const engine::ComponentSetting& c,
                         const engine::FieldSetting& f) {
            for (auto& target : sceneReferences(f))
                if (!names.count(target))
                    problems.push_back(t.file + ": " + path + ": " + c.type->name + "." + f.field->name +
                                       ": no object named \"" + target + "\" in any top-level scene");
        });
    }

    // Every field set in every template of the pack, with the path of its object.
    template <class Visit>
    void forEachField(Visit visit) {
        for (auto* folder : kTemplateFolders)
            for (auto& name : jsonResourcesUnder(resources, folder)) {
                auto t = templates.get(name);
                if (!t) continue;
                forEachNode(t->root, t->root.name, [&](const engine::TemplateNode& n, const std::string& path) {
                    for (auto& c : n.components)
                        for (auto& f : c.fields) visit(*t, path, c, f);
                });
            }
    }

    // Objects the game's code looks up by name (and the components it expects on them).
    void lookedUpObjects() {
        struct Expected {
            const char* name;
            const char* component;  // nullptr: any object of that name
        };
        // A row with a component needs both the object and that component on it; "stage" and
        // "About" only have to exist.
        static const Expected kMainScene[] = {{"stage", nullptr}, {"Move", "Move"}, {"Item", "Item"},
                                              {"About", nullptr}, {"FadeOut", "FadeOutScreen"}};
        // Without the main scene there is nothing to search; required() already reports the
        // resource when it is absent.
        auto t = templates.get("scenes/main");
        if (!t) return;
        // forEachNode can't stop early, so the `!found` test is what keeps the first match in
        // visiting order. With two objects of one name, only that first one is examined. The
        // result points into the template, which `t` must keep alive.
        auto find = [&](const engine::TemplateNode& root, const std::string& name) {
            const engine::TemplateNode* found = nullptr;
            forEachNode(root, root.name, [&](const engine::TemplateNode& n, const std::string&) {
                if (!found && n.name == name) found = &n;
            });
            return found;
        };
        auto carries = [](const engine::TemplateNode& n, const std::string& type) {
            for (auto& c : n.components)
                if (c.type->name == type) return true;
            return false;
        };
        for (auto& e : kMainScene) {
            const engine::TemplateNode* n = find(t->root, e.name);
            if (!n)
                problems.push_back(t->file + ": no object named \"" + e.name + "\", which the game looks up by name");
            else if (e.component && !carries(*n, e.component))
                problems.push_back(t->file + ": object \"" + e.name + "\" has no " + e.component);
        }
        // One message covers all three demands on a slot: that it exists, is tagged and has its
        // image child. The null test has to come first, as the other two read the node.
        for (int i = 0; i < 10; ++i) {
            std::string slot = "icon" + std::to_string(i);
            const engine::TemplateNode* n = find(t->root, slot);
            if (!n || n->tag != "icon" || !findNode(*n, "Image"))
                problems.push_back(t->file + ": needs an inventory slot \"" + slot + "\" tagged \"icon\" with a child \"Image\"");
        }
        // A close-up that can't be loaded is skipped here, since required() and parseAll() deal
        // with those.
        for (int i = 0; i < kItems; ++i)
            if (auto closeUp = templates.get("about/Item" + std::to_string(i)))
                if (!findNode(closeUp->root, "AboutBG/itemname"))
                    problems.push_back(closeUp->file + ": needs the name label at \"AboutBG/itemname\"");
    }

    // Every SVG keeps to the subset; every image named is an image name and is there.
    void art() {
        // Takes the names unfiltered, because files under art/ keep their extension and
        // jsonResourcesUnder would drop them.
        for (auto& name : resources.namesUnder("art/")) {
            const std::string* svg = resources.find(name);
            // The length test guards the subtraction: for a shorter name size() - 4 would wrap
            // round and compare would throw. The match is case-sensitive.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0 && svg)
                for (auto& p : checkSvgSubset(resources.fileOf(name), *svg)) problems.push_back(p);
        }
        // An empty name means no image and passes. Otherwise there is at most one problem per use:
        // either the name doesn't translate to a resource, or the resource it translates to isn't
        // in the pack.
        auto checkImage = [&](const std::string& where, const std::string& image) {
            if (image.empty()) return;
            std::string error;
            std::string resource = engine::imageResource(image, &error);
            if (resource.empty()) problems.push_back(where + ": " + error);
            else if (!resources.has(resource))
                problems.push_back(where + ": image \"" + image + "\": no file " + resource + " in the pack");
        };
        engine::PictureLibrary pictures(resources);
        for (auto* folder : kPictureFolders)
            for (auto& name : jsonResourcesUnder(resources, folder))
                if (const engine::PictureDef* def = pictures.find(name)) checkImage(resources.fileOf(name), def->image);
        forEachField([&](const engine::Template& t, const std::string& path, const engine::ComponentSetting& c,
                         const engine::FieldSetting& f) {
            if (c.type->name == "Picture" && f.field->name == "image" && f.value.is_string())
                checkImage(t.file + ": " + path + ": Picture.image", f.value.get<std::string>());
        });
        // The simulated ad network's panels (config.json, ads.simulation).
        std::string configError;
        engine::AdSimulation ads =
            engine::AdSimulation::fromConfig(engine::Config::fromResources(resources, configError), configError);
        // The first pair spells out its type so that the list's element type can be deduced; the
        // other two convert to it. A panel without an image has an empty string, which checkImage
        // accepts.
        for (auto& [key, image] : {std::pair<const char*, std::string>{"panelImage", ads.panelImage},
                                   {"bannerImage", ads.bannerImage}, {"rectangleImage", ads.rectangleImage}})
            checkImage(std::string("config.json: ads.simulation.") + key, image);
    }

    // Game scenes still drawn as greybox: a warning until every scene is drawn.
    void greybox() {
        engine::PictureLibrary pictures(resources);
        // Decides whether a Picture counts as finished: it has an image of its own, its sprite's
        // definition has one, or its shape is "none". With no settings at all the shape stays
        // "rect", so it is greybox.
        auto drawn = [&](const engine::ComponentSetting& c) {
            std::string image, sprite, shape = "rect";
            for (auto& f : c.fields)
                if (f.value.is_string()) {
                    if (f.field->name == "image") image = f.value.get<std::string>();
                    if (f.field->name == "sprite") sprite = f.value.get<std::string>();
                    if (f.field->name == "shape") shape = f.value.get<std::string>();
                }
            // Once the sprite is found, its definition's shape replaces the component's. A sprite
            // of shape "rect" without an image is thus greybox even where the component says
            // "none".
            const engine::PictureDef* def = sprite.empty() ? nullptr : pictures.find(sprite);
            return !image.empty() || (def && !def->image.empty()) || (def ? def->shape : shape) == "none";
        };
        for (auto& scene : navigation.scenes()) {
            auto t = templates.get("gameScenes/" + scene);
            if (!t) continue;
            std::vector<std::string> bare;
            forEachNode(t->root, t->root.name, [&](const engine::TemplateNode& n, const std::string&) {
                for (auto& c : n.components)
                    if (c.type->name == "Picture" && !drawn(c)) bare.push_back(n.name);
            });
            if (bare.empty()) continue;
            std::string names;
            // Names at most four pictures: six bare ones read as "a, b, c, d and 2 more".
            for (size_t i = 0; i < bare.size() && i < 4; ++i) names += (i ? ", " : "") + bare[i];
            if (bare.size() > 4) names += " and " + std::to_string(bare.size() - 4) + " more";
            warnings.push_back(t->file + ": greybox pictures (no image yet): " + names);
        }
    }

    void layout() {
        engine::PictureLibrary pictures(resources);
        for (auto* folder : kTemplateFolders)
            for (auto& name : jsonResourcesUnder(resources, folder))
                if (auto t = templates.get(name))
                    for (auto& problem : layoutProblems(*t, pictures)) problems.push_back(problem);
    }

    // Scenes without a resource are left out, as there is no file to blame; required() reports
    // those that a command moves to.
    void reachability() {
        std::set<std::string> reached = frontend::reachableScenes(templates, navigation, "room1");
        for (auto& scene : navigation.scenes())
            if (resources.has("gameScenes/" + scene) && !reached.count(scene))
                problems.push_back(resources.fileOf("gameScenes/" + scene) +
                                   ": cannot be reached from room1 by any binding, navigation command or timed event");
    }
};

}  // namespace

std::vector<std::string> validateContent(const engine::ResourceIndex& resources, const engine::TypeRegistry& types,
                                         std::vector<std::string>* warnings) {
    Validator v{resources, engine::TemplateCache(types, resources), {}, {}, {}};
    std::string error;
    // Must come before the checks, which take their scenes and commands from it. A failure is
    // recorded and the rest still run, so one call reports as much as it can.
    if (!NavigationTable::read(resources, v.navigation, error)) v.problems.push_back(error);
    v.parseAll();
    v.required();
    v.sceneObjectReferences();
    v.lookedUpObjects();
    v.reachability();
    v.art();
    v.layout();
    // Greybox findings stay out of `problems`, and the work is skipped when nobody asks for them.
    // The caller's list is replaced, not added to.
    if (warnings) {
        v.greybox();
        *warnings = v.warnings;
    }
    return v.problems;
}

}  // namespace authoring
