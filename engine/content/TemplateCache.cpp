/*
 * Turns template resources into live object trees, parsing a resource on its first request and
 * reusing the stored result afterwards. An instance is made in passes: the tree is built in
 * pre-order with its plain values copied, then references and bindings are resolved, then the
 * creation hooks run. A reference may point at an object built later than its owner, so none is
 * resolved until the whole tree stands. The hooks come last and therefore see resolved fields and
 * a complete tree.
 */
#include "engine/content/TemplateCache.h"

#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateParser.h"
#include "engine/core/Log.h"
#include "engine/core/SceneHost.h"
#include "engine/reflect/Binding.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

TemplateCache::TemplateCache(const TypeRegistry& types, const ResourceIndex& resources)
    : types_(types), resources_(resources) {}

// The outcome is stored even when it is null, so a failed parse is not repeated while its entry
// stays in the cache. A name absent from the index gives null and adds no errors.
std::shared_ptr<const Template> TemplateCache::get(const std::string& resource, std::vector<std::string>* errors) {
    auto it = cache_.find(resource);
    if (it == cache_.end()) {
        Entry entry;
        if (const std::string* text = resources_.find(resource))
            entry.parsed = parseTemplate(resource, *text, types_, resources_, entry.errors);
        it = cache_.emplace(resource, std::move(entry)).first;
    }
    // Appended on cache hits too: each caller gets the stored messages, and whatever its list
    // already held stays.
    if (errors) errors->insert(errors->end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.parsed;
}

namespace {

// A reference field left for the second pass. The setting points into the template, so the
// template must outlive the builder.
struct Pending {
    Component* component;
    const FieldSetting* setting;
};

// Nothing is freed while a template is built and its references resolved
// (no hook has run yet), so plain pointers serve until the creation hooks.
struct Builder {
    SceneHost& host;
    const TypeRegistry& types;
    std::vector<SceneObject*> built;                  // pre-order: an ObjectPath's place
    std::vector<std::shared_ptr<Component>> created;  // pre-order
    std::vector<Pending> references;

    Builder(SceneHost& h, const TypeRegistry& t, const Template& made) : host(h), types(t) {
        built.reserve(made.objects);
        created.reserve(made.components);
    }

    SceneObject* build(const TemplateNode& node, SceneObject& parent, bool isRoot) {
        auto made = std::make_shared<SceneObject>(host, node.name);
        SceneObject* object = made.get();
        // Must come before the recursion, so that the index equals the pre-order place. For a root
        // with children a and c, where a has a child b, the order is root 0, a 1, b 2, c 3.
        built.push_back(object);
        object->reserve(node.children.size(), node.components.size());
        parent.addChild(std::move(made));
        object->setTag(node.tag);
        object->setActive(node.active);
        // A node without a rect takes its parent's size. Children read this size in turn, so it
        // has to be set before they are built.
        Vec2 size = node.hasRect ? Vec2{node.rect.w, node.rect.h} : parent.size();
        object->setSize(size);
        // The root takes only a size from its template; its position and scale are not applied
        // here.
        if (!isRoot) {
            object->setPosition({node.rect.x, node.rect.y, 0});
            object->setScale(node.scale);
        }
        for (auto& setting : node.components) {
            auto component = types.create(*setting.type);
            object->addComponent(component);
            for (auto& f : setting.fields) assignPlain(*component, f);
            created.push_back(std::move(component));
        }
        for (auto& child : node.children) build(child, *object, false);
        return object;
    }

    // Copies a value converted at parse time straight into the component's memory. std::get throws
    // if the stored alternative does not match the field's kind, so the two must agree. Kinds not
    // listed are queued for resolveAll.
    void assignPlain(Component& c, const FieldSetting& f) {
        void* at = f.field->address(c);
        const PlainValue& v = f.plain;
        switch (f.field->kind) {
            case FieldKind::Bool: *static_cast<bool*>(at) = std::get<bool>(v); break;
            case FieldKind::Int: *static_cast<int*>(at) = std::get<int>(v); break;
            case FieldKind::Float: *static_cast<float*>(at) = std::get<float>(v); break;
            case FieldKind::Text: *static_cast<std::string*>(at) = std::get<std::string>(v); break;
            case FieldKind::TextList: *static_cast<std::vector<std::string>*>(at) = std::get<std::vector<std::string>>(v); break;
            case FieldKind::Picture: static_cast<Sprite*>(at)->resource = std::get<std::string>(v); break;
            case FieldKind::Color: *static_cast<Color*>(at) = std::get<Color>(v); break;
            default: references.push_back({&c, &f}); break;
        }
    }

    SceneObject* resolve(const ObjectPath& p) {
        switch (p.kind) {
            case ObjectPath::Kind::InTemplate: return built[p.node];
            case ObjectPath::Kind::Named: return host.findAny(p.name).get();
            case ObjectPath::Kind::None: break;
        }
        return nullptr;
    }

    Ref<SceneObject> refTo(const ObjectPath& p) {
        SceneObject* target = resolve(p);
        return target ? target->ref() : Ref<SceneObject>();
    }

    void resolveAll() {
        std::vector<SceneObject*> targets;
        for (auto& [component, setting] : references) {
            Component& c = *component;
            void* at = setting->field->address(c);
            switch (setting->field->kind) {
                case FieldKind::Object: {
                    const ObjectPath& path = setting->targets.front();
                    auto& field = *static_cast<Ref<SceneObject>*>(at);
                    field = refTo(path);
                    // Only a named object can be missing: the parser checked the template's paths.
                    if (!field && path.kind == ObjectPath::Kind::Named)
                        c.contentError(at, "refers to \"#" + path.name + "\", which is not there");
                    break;
                }
                case FieldKind::ComponentRef:
                case FieldKind::ComponentList: {
                    targets.clear();
                    // An unresolved path stays in the list as null, which keeps entries aligned
                    // with the setting's order.
                    for (auto& path : setting->targets) targets.push_back(resolve(path));
                    if (!setting->field->assignComponents(c, targets))
                        c.contentError(at, "refers to an object without the expected component");
                    break;
                }
                case FieldKind::Binding: assignBinding(*static_cast<Binding*>(at), setting->binding); break;
                default: break;
            }
        }
    }

    void assignBinding(Binding& b, const BindingSetting& s) {
        b.typeName = s.typeName;
        b.operation = s.operation;
        if (s.targetSet) {
            b.targetSet = true;
            b.target = refTo(s.target);
        }
        // With no argument written, the binding's existing one is left alone.
        if (s.argIsObject) b.arg = refTo(s.argObject);
        else if (!std::holds_alternative<std::monostate>(s.arg)) b.arg = s.arg;
    }
};

}  // namespace

Ref<SceneObject> TemplateCache::instantiate(SceneHost& host, const std::string& resource, SceneObject& parent) {
    std::vector<std::string> errors;
    // Holding this pointer keeps the template alive while the builder uses its nodes and settings.
    auto t = get(resource, &errors);
    if (!t) {
        for (auto& e : errors) host.log().error(e);
        return {};
    }
    Builder builder(host, types_, *t);
    auto root = builder.build(t->root, parent, true);
    root->setSourceName(resource);
    builder.resolveAll();
    // A separate loop, so the host knows every new component before the first hook runs.
    for (auto& c : builder.created) host.noteCreated(*c);
    // Creation hooks in pre-order; a hook may destroy objects, which only
    // takes effect at the end of the frame.
    for (auto& c : builder.created) c->onCreate();
    return root->ref();
}

}  // namespace engine
