/*
 * Turns JSON text into a Template in three stages. Parser::node builds the tree and checks each
 * object and component by itself, Parser::references then checks paths, pictures and bindings
 * against the finished tree, and Preparer turns the accepted references into node numbers and
 * typed arguments. Each stage relies on the one before, so parseTemplate returns null as soon as a
 * stage fails. Within a stage checking goes on after a problem, and the messages gather in the
 * caller's error list. findNode gives both later stages the same reading of a path.
 */
#include "engine/content/TemplateParser.h"

#include <map>

#include "engine/content/FieldValues.h"
#include "engine/content/ResourceIndex.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

using nlohmann::json;

// Goes down one name per round: for "panel/ok" it takes "panel" among the root's children, then
// "ok" among that node's children. Among siblings of the same name the first wins, and a later one
// is not tried if the rest of the path fails below it. Null when a name is missing.
const TemplateNode* findNode(const TemplateNode& root, const std::string& path) {
    if (path == ".") return &root;
    const TemplateNode* current = &root;
    size_t start = 0;
    while (current) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const TemplateNode* next = nullptr;
        for (auto& c : current->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

namespace {

// Keeps the caller's error list by reference, so that list must outlive the parser. node() must
// have returned true before references() runs, because the second pass reads values without
// checking their JSON kind again.
class Parser {
public:
    Parser(const std::string& file, const TypeRegistry& types, const ResourceIndex& resources,
           std::vector<std::string>& errors)
        : file_(file), types_(types), resources_(resources), errors_(errors) {}

    // Fills `out` from one JSON object and recurses into its children. An empty path marks the
    // root, the one object that may go without a name. False means that at least one message was
    // added here or below, and `out` may then be half filled.
    bool node(const json& j, const std::string& path, TemplateNode& out, int depth = 0) {
        if (!j.is_object()) return fail(path, "", "an object must be a JSON object");
        bool ok = true;
        // The name comes first, so that a problem with any other key names
        // this object rather than its parent.
        if (j.contains("name")) {
            if (!j["name"].is_string()) ok = fail(path, "name", "expected a text");
            else out.name = j["name"].get<std::string>();
        }
        // Path "door" and name "knob" give "door/knob". A nameless root reads "(root)", which also
        // keeps its children's path from being empty and so from being taken for a root.
        std::string here = path.empty() ? (out.name.empty() ? "(root)" : out.name) : path + "/" + out.name;
        for (auto& [key, v] : j.items()) {
            // The lists are read below, once the object itself is known.
            if (key == "name" || key == "components" || key == "children" || key == "comment") continue;
            if (key == "tag") {
                if (!v.is_string()) ok = fail(here, "tag", "expected a text");
                else out.tag = v.get<std::string>();
            } else if (key == "active") {
                if (!v.is_boolean()) ok = fail(here, "active", "expected true or false");
                else out.active = v.get<bool>();
            } else if (key == "rect") {
                // The count and number check has to come first, as saneRect reads four elements as
                // numbers.
                if (!numbers(v, 4)) ok = fail(here, "rect", "expected [x, y, width, height]");
                else if (!saneRect(v))
                    ok = fail(here, "rect",
                              "expected a position within +-" + std::to_string(int(kRectLimit)) +
                                  " and a width and height from 0 to that");
                else {
                    out.rect = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
                    out.hasRect = true;
                }
            } else if (key == "scale") {
                // Two numbers leave z at 1, so [2, 3] becomes (2, 3, 1).
                if (!numbers(v, 2) && !numbers(v, 3)) ok = fail(here, "scale", "expected [sx, sy] or [sx, sy, sz]");
                else out.scale = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 1.0f};
            } else {
                // Refusing unknown keys turns a misspelt one into an error instead of a silent
                // default.
                ok = fail(here, key, "unknown object key");
            }
        }
        if (out.name.empty() && !path.empty()) ok = fail(here, "name", "every object needs a name");
        if (j.contains("components")) {
            const json& list = j["components"];
            // The call stands left of the &&, so the remaining components are still checked and
            // reported after one has failed.
            if (!list.is_array()) ok = fail(here, "components", "expected a list");
            else
                for (auto& c : list) ok = component(c, here, out) && ok;
        }
        if (j.contains("children")) {
            const json& list = j["children"];
            // The root has depth 0, so objects at depth 64 are accepted; one of them fails only
            // when its own list has entries.
            if (!list.is_array()) ok = fail(here, "children", "expected a list");
            else if (depth >= kMaxTemplateDepth && !list.empty())
                // Every pass over a tree recurses; a runaway nesting must not
                // overflow the stack of the loader or of the game.
                ok = fail(here, "children",
                          "objects nested more than " + std::to_string(kMaxTemplateDepth) + " levels deep");
            else
                for (auto& c : list) {
                    // The child is built in place in its parent's list. The recursion appends only
                    // to the child's own list, so the reference to back() stays valid.
                    out.children.emplace_back();
                    ok = node(c, here, out.children.back(), depth + 1) && ok;
                }
        }
        return ok;
    }

    // Second pass: references, pictures and bindings against the whole tree.
    bool references(const TemplateNode& root, const TemplateNode& n, const std::string& path,
                    std::vector<const TemplateNode*>& ancestors) {
        bool ok = true;
        // The node joins the list before its fields are checked, so a binding finds its component
        // on the same object as well as above it. The pop at the end keeps siblings out of each
        // other's list.
        ancestors.push_back(&n);
        for (auto& c : n.components)
            for (auto& f : c.fields) ok = reference(root, ancestors, path, c, f) && ok;
        for (auto& child : n.children) ok = references(root, child, path + "/" + child.name, ancestors) && ok;
        ancestors.pop_back();
        return ok;
    }

private:
    // Far beyond any canvas, but small enough for every float computation.
    static constexpr double kRectLimit = 100000;

    // Compares as double, before the values are narrowed to float. Position may run from -100000
    // to 100000, width and height from 0; the negated test would refuse a NaN too.
    static bool saneRect(const json& v) {
        for (size_t i = 0; i < 4; ++i) {
            double x = v[i].get<double>();
            if (!(x >= (i < 2 ? -kRectLimit : 0) && x <= kRectLimit)) return false;
        }
        return true;
    }

    static bool numbers(const json& v, size_t n) {
        if (!v.is_array() || v.size() != n) return false;
        for (auto& e : v)
            if (!e.is_number()) return false;
        return true;
    }

    // Returns false so that a caller can report a problem and record the failure in one
    // expression. File "a.json", path "door" and field "tag" give a line starting "a.json: door:
    // tag: ".
    bool fail(const std::string& path, const std::string& field, const std::string& problem) {
        errors_.push_back(file_ + ": " + (path.empty() ? "(root)" : path) + (field.empty() ? "" : ": " + field) +
                          ": " + problem);
        return false;
    }

    // Without a known type the fields cannot be judged, so the component is given up at once. A
    // bad field is only skipped, and the others still get their messages.
    bool component(const json& c, const std::string& path, TemplateNode& out) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return fail(path, "components", "each component needs a \"type\"");
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = types_.find(typeName);
        if (!type) return fail(path, typeName, "unknown component type");
        ComponentSetting setting{type, {}};
        bool ok = true;
        for (auto& [key, v] : c.items()) {
            if (key == "type" || key == "comment") continue;
            const FieldInfo* field = type->field(key);
            if (!field) {
                ok = fail(path, typeName + "." + key, "unknown field");
                continue;
            }
            std::string problem = checkValueKind(*field, v, types_);
            if (!problem.empty()) {
                ok = fail(path, typeName + "." + key, problem);
                continue;
            }
            // The raw JSON is kept beside the plain value because references() and Preparer read
            // it again. Targets and binding stay empty until Preparer fills them.
            setting.fields.push_back({field, v, plainValue(*field, v), {}, {}});
        }
        out.components.push_back(std::move(setting));
        return ok;
    }

    // The C++ type must match exactly; a component of a derived type does not count.
    bool hasType(const TemplateNode& n, std::type_index cpp) {
        for (auto& c : n.components)
            if (c.type->cppType == cpp) return true;
        return false;
    }

    bool hasTypeNamed(const TemplateNode& n, const std::string& name) {
        for (auto& c : n.components)
            if (c.type->name == name) return true;
        return false;
    }

    // Checks one path value; `cpp` is the component type it must carry, if any.
    bool path(const TemplateNode& root, const std::string& at, const std::string& field, const json& v,
              std::type_index cpp) {
        // Null passes as an unset reference, and must be caught before the value is read as text.
        if (v.is_null()) return true;
        std::string p = v.get<std::string>();
        if (p.empty() || p[0] == '#') return true;  // empty, or an object of the loaded scenes
        const TemplateNode* target = findNode(root, p);
        if (!target) return fail(at, field, "no object at path \"" + p + "\" in this template");
        // typeid(void) means that any object will do. A type absent from the registry is not
        // checked.
        if (cpp != typeid(void) && types_.find(cpp) && !hasType(*target, cpp))
            return fail(at, field, "object \"" + p + "\" has no " + types_.find(cpp)->name);
        return true;
    }

    // Picks the check by field kind. The kinds under default need nothing from the tree or the
    // resources, so the first pass was enough for them.
    bool reference(const TemplateNode& root, const std::vector<const TemplateNode*>& ancestors,
                   const std::string& at, const ComponentSetting& c, const FieldSetting& f) {
        std::string field = c.type->name + "." + f.field->name;
        const json& v = f.value;
        switch (f.field->kind) {
            case FieldKind::Object: return path(root, at, field, v, typeid(void));
            case FieldKind::ComponentRef: return path(root, at, field, v, f.field->target);
            case FieldKind::ComponentList: {
                bool ok = true;
                // nlohmann::json iterates a single non-null value as one element, so a lone path
                // is checked like a list of one.
                for (auto& e : v) ok = path(root, at, field, e, f.field->target) && ok;
                return ok;
            }
            case FieldKind::Picture: {
                std::string name = v.get<std::string>();
                if (!name.empty() && !resources_.has(name)) return fail(at, field, "picture \"" + name + "\" not found");
                return true;
            }
            case FieldKind::Binding: {
                // A binding is either the call text alone or an object with "call" and, if wanted,
                // "target" and "arg".
                std::string call = v.is_string() ? v.get<std::string>() : v["call"].get<std::string>();
                std::string typeName, opName;
                splitCall(call, typeName, opName);
                bool ok = true;
                // A written target must itself carry the component, though path() lets null, empty
                // and "#" targets through. Without a target, this object or an ancestor must have
                // it.
                if (v.is_object() && v.contains("target")) {
                    ok = path(root, at, field, v["target"], types_.find(typeName)->cppType);
                } else {
                    bool found = false;
                    for (auto* a : ancestors) found = found || hasTypeNamed(*a, typeName);
                    if (!found)
                        ok = fail(at, field, "no " + typeName + " on this object or above it; give a \"target\"");
                }
                // Type and operation are used without a null test, which relies on the first pass
                // having accepted the call.
                const OperationInfo* op = types_.find(typeName)->operation(opName);
                if (op->arg == ArgKind::Object && v.is_object() && v.contains("arg"))
                    ok = path(root, at, field, v["arg"], typeid(void)) && ok;
                return ok;
            }
            default: return true;
        }
    }

    std::string file_;
    const TypeRegistry& types_;
    const ResourceIndex& resources_;
    std::vector<std::string>& errors_;
};

// A valid template's references made ready for instantiation: each path as
// a place in pre-order, each binding taken apart, and the counts of objects
// and components an instance holds.
class Preparer {
public:
    Preparer(Template& t, const TypeRegistry& types) : t_(t), types_(types) {}

    // Every node needs its number before any path is resolved: a path may point to an object later
    // in the tree, and places_.at throws for one not yet numbered.
    void run() {
        number(t_.root);
        prepare(t_.root);
    }

private:
    // A node is numbered before its children, and a whole subtree before the next sibling: root,
    // a, a/b, c. The map is keyed by address, so nodes must not move while it is in use.
    void number(const TemplateNode& n) {
        places_[&n] = t_.objects++;
        t_.components += n.components.size();
        for (auto& child : n.children) number(child);
    }

    // An unset value gives a default ObjectPath. "#Door" becomes a Named path holding "Door",
    // which is not looked up here; a plain path becomes the number of its node.
    ObjectPath pathOf(const json& v) const {
        ObjectPath p;
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return p;
        const std::string& written = v.get_ref<const std::string&>();
        if (written[0] == '#') {
            p.kind = ObjectPath::Kind::Named;
            p.name = written.substr(1);
        } else if (const TemplateNode* target = findNode(t_.root, written)) {
            p.kind = ObjectPath::Kind::InTemplate;
            p.node = places_.at(target);
        }
        return p;
    }

    void prepare(TemplateNode& n) {
        for (auto& c : n.components)
            for (auto& f : c.fields) prepare(f);
        for (auto& child : n.children) prepare(child);
    }

    void prepare(FieldSetting& f) const {
        const json& v = f.value;
        switch (f.field->kind) {
            case FieldKind::Object:
            case FieldKind::ComponentRef: f.targets.push_back(pathOf(v)); break;
            case FieldKind::ComponentList:
                // Entries keep their written order, empty ones included, so positions match the
                // content. A value that is no list becomes a list of one.
                if (v.is_array())
                    for (auto& e : v) f.targets.push_back(pathOf(e));
                else
                    f.targets.push_back(pathOf(v));
                break;
            case FieldKind::Binding: prepare(f.binding, v); break;
            default: break;
        }
    }

    // targetSet is separate from target, so a binding without a target can be told from one whose
    // target is written but empty.
    void prepare(BindingSetting& b, const json& v) const {
        splitCall(v.is_string() ? v.get<std::string>() : v["call"].get<std::string>(), b.typeName, b.operation);
        if (v.is_object() && v.contains("target")) {
            b.targetSet = true;
            b.target = pathOf(v["target"]);
        }
        if (!v.is_object() || !v.contains("arg")) return;
        const json& a = v["arg"];
        // The operation's declared kind decides the conversion, not the JSON's: a 2 written for a
        // Float operation is stored as a float.
        switch (types_.find(b.typeName)->operation(b.operation)->arg) {
            case ArgKind::Int: b.arg = a.get<int>(); break;
            case ArgKind::Float: b.arg = a.get<float>(); break;
            case ArgKind::Text: b.arg = a.get<std::string>(); break;
            case ArgKind::Object:
                b.argIsObject = true;
                b.argObject = pathOf(a);
                break;
            case ArgKind::None: break;
        }
    }

    Template& t_;
    const TypeRegistry& types_;
    std::map<const TemplateNode*, size_t> places_;
};

}  // namespace

std::shared_ptr<Template> parseTemplate(const std::string& resource, const std::string& text,
                                        const TypeRegistry& types, const ResourceIndex& resources,
                                        std::vector<std::string>& errors) {
    std::string file = resources.fileOf(resource);
    // The last argument turns exceptions off, so broken text comes back as a discarded value
    // instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        errors.push_back(file + ": not valid JSON");
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->resource = resource;
    t->file = file;
    Parser parser(file, types, resources, errors);
    bool ok = parser.node(j, "", t->root);
    std::vector<const TemplateNode*> ancestors;
    // Skipped when the first pass failed, so wrong references are reported only once the structure
    // is right.
    ok = ok && parser.references(t->root, t->root, t->root.name, ancestors);
    if (!ok) return nullptr;
    // Comes last because it reads calls and arguments unchecked and would throw or dereference
    // null on a tree that had not passed both checks.
    Preparer(*t, types).run();
    return t;
}

}  // namespace engine
