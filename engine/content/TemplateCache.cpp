#include "engine/content/TemplateCache.h"

#include "engine/content/FieldValues.h"
#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateParser.h"
#include "engine/core/Log.h"
#include "engine/core/SceneHost.h"
#include "engine/reflect/Binding.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

using nlohmann::json;

TemplateCache::TemplateCache(const TypeRegistry& types, const ResourceIndex& resources)
    : types_(types), resources_(resources) {}

std::shared_ptr<const Template> TemplateCache::get(const std::string& resource, std::vector<std::string>* errors) {
    auto it = cache_.find(resource);
    if (it == cache_.end()) {
        Entry entry;
        if (const std::string* text = resources_.find(resource))
            entry.parsed = parseTemplate(resource, *text, types_, resources_, entry.errors);
        it = cache_.emplace(resource, std::move(entry)).first;
    }
    if (errors) errors->insert(errors->end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.parsed;
}

namespace {

struct Pending {
    std::shared_ptr<Component> component;
    const FieldSetting* setting;
};

struct Builder {
    SceneHost& host;
    const TypeRegistry& types;
    std::vector<Pending> references;
    std::vector<std::shared_ptr<Component>> created;  // pre-order

    std::shared_ptr<SceneObject> build(const TemplateNode& node, SceneObject& parent, bool isRoot) {
        auto object = std::make_shared<SceneObject>(host, node.name);
        object->setParent(parent);
        object->setTag(node.tag);
        object->setActive(node.active);
        Vec2 size = node.hasRect ? Vec2{node.rect.w, node.rect.h} : parent.size();
        object->setSize(size);
        if (!isRoot) {
            object->setPosition({node.rect.x, node.rect.y, 0});
            object->setScale(node.scale);
        }
        for (auto& setting : node.components) {
            auto component = types.create(*setting.type);
            object->addComponent(component);
            created.push_back(component);
            for (auto& f : setting.fields) assignPlain(*component, f);
        }
        for (auto& child : node.children) build(child, *object, false);
        return object;
    }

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
            default: references.push_back({c.shared_from_this(), &f}); break;
        }
    }

    SceneObject* resolve(SceneObject& root, const json& v) {
        if (v.is_null()) return nullptr;
        std::string p = v.get<std::string>();
        if (p.empty()) return nullptr;
        if (p == ".") return &root;
        if (p[0] == '#') return host.findAny(p.substr(1)).get();
        return root.child(p);
    }

    void resolveAll(SceneObject& root) {
        for (auto& [component, setting] : references) {
            Component& c = *component;
            void* at = setting->field->address(c);
            const json& v = setting->value;
            switch (setting->field->kind) {
                case FieldKind::Object: {
                    SceneObject* target = resolve(root, v);
                    *static_cast<Ref<SceneObject>*>(at) = target ? target->ref() : Ref<SceneObject>();
                    if (!target) unresolved(c, at, v);
                    break;
                }
                case FieldKind::ComponentRef:
                case FieldKind::ComponentList: {
                    std::vector<SceneObject*> targets;
                    if (v.is_array())
                        for (auto& e : v) targets.push_back(resolve(root, e));
                    else
                        targets.push_back(resolve(root, v));
                    if (!setting->field->assignComponents(c, targets))
                        c.contentError(at, "refers to an object without the expected component");
                    break;
                }
                case FieldKind::Binding: assignBinding(root, *static_cast<Binding*>(at), v); break;
                default: break;
            }
        }
    }

    void unresolved(Component& c, const void* at, const json& v) {
        std::string p = v.is_string() ? v.get<std::string>() : "";
        if (!p.empty()) c.contentError(at, "refers to \"" + p + "\", which is not there");
    }

    void assignBinding(SceneObject& root, Binding& b, const json& v) {
        std::string call = v.is_string() ? v.get<std::string>() : v["call"].get<std::string>();
        splitCall(call, b.typeName, b.operation);
        if (v.is_object() && v.contains("target")) {
            b.targetSet = true;
            SceneObject* target = resolve(root, v["target"]);
            b.target = target ? target->ref() : Ref<SceneObject>();
        }
        if (!v.is_object() || !v.contains("arg")) return;
        const json& a = v["arg"];
        const OperationInfo* op = types.find(b.typeName)->operation(b.operation);
        switch (op->arg) {
            case ArgKind::Int: b.arg = a.get<int>(); break;
            case ArgKind::Float: b.arg = a.get<float>(); break;
            case ArgKind::Text: b.arg = a.get<std::string>(); break;
            case ArgKind::Object: {
                SceneObject* target = resolve(root, a);
                b.arg = target ? target->ref() : Ref<SceneObject>();
                break;
            }
            case ArgKind::None: break;
        }
    }
};

}  // namespace

Ref<SceneObject> TemplateCache::instantiate(SceneHost& host, const std::string& resource, SceneObject& parent) {
    std::vector<std::string> errors;
    auto t = get(resource, &errors);
    if (!t) {
        for (auto& e : errors) host.log().error(e);
        return {};
    }
    Builder builder{host, types_, {}, {}};
    auto root = builder.build(t->root, parent, true);
    root->setSourceName(resource);
    builder.resolveAll(*root);
    for (auto& c : builder.created) host.noteCreated(*c);
    // Creation hooks in pre-order; a hook may destroy objects, which only
    // takes effect at the end of the frame.
    for (auto& c : builder.created) c->onCreate();
    return root->ref();
}

}  // namespace engine
