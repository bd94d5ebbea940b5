// Typed registration of one component type's fields and operations, used by
// each component's static describe(TypeBuilder<T>&) at the end of its .cpp.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/Binding.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Fills the TypeInfo it is given: each field() or op() call appends one entry and returns the
// builder, so calls chain. The member's C++ type picks the overload, and with it the FieldKind or
// ArgKind that is stored. The stored functions capture member pointers and cast Component& down to
// C without a check, so they must only be given components that really are a C.
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A second call replaces the first value instead of adding to it.
    TypeBuilder& executionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    TypeBuilder& field(const std::string& name, bool C::*m) { return plain(name, FieldKind::Bool, m); }
    TypeBuilder& field(const std::string& name, int C::*m) { return plain(name, FieldKind::Int, m); }
    TypeBuilder& field(const std::string& name, float C::*m) { return plain(name, FieldKind::Float, m); }
    TypeBuilder& field(const std::string& name, std::string C::*m) { return plain(name, FieldKind::Text, m); }
    TypeBuilder& field(const std::string& name, std::vector<std::string> C::*m) {
        return plain(name, FieldKind::TextList, m);
    }
    TypeBuilder& field(const std::string& name, Ref<SceneObject> C::*m) { return plain(name, FieldKind::Object, m); }
    TypeBuilder& field(const std::string& name, Sprite C::*m) { return plain(name, FieldKind::Picture, m); }
    TypeBuilder& field(const std::string& name, Color C::*m) { return plain(name, FieldKind::Color, m); }
    // A binding to an operation; `supplied` is the argument kind the control
    // passes itself (None: content gives the argument).
    TypeBuilder& field(const std::string& name, Binding C::*m, ArgKind supplied = ArgKind::None) {
        // The entry is already in the list here; the returned reference lets the argument kind be
        // set on it in place.
        plainInfo(name, FieldKind::Binding, m).suppliedArg = supplied;
        return *this;
    }

    // Ref<SceneObject> fits this template too, but overload resolution prefers the non-template
    // overload above, so object references keep FieldKind::Object.
    template <class T>
    TypeBuilder& field(const std::string& name, Ref<T> C::*m) {
        FieldInfo& f = plainInfo(name, FieldKind::ComponentRef, m);
        f.target = typeid(T);
        // Uses the first target only. Clearing the slot comes first, so a failed assignment leaves
        // an empty reference and not the previous one. No target, or a null one, counts as a
        // successful clearing and returns true.
        f.assignComponents = [m](Component& self, const std::vector<SceneObject*>& targets) {
            auto& slot = static_cast<C&>(self).*m;
            slot.reset();
            if (targets.empty() || !targets[0]) return true;
            slot = targets[0]->template getComponent<T>();
            return bool(slot);
        };
        return *this;
    }

    template <class T>
    TypeBuilder& field(const std::string& name, std::vector<Ref<T>> C::*m) {
        FieldInfo& f = plainInfo(name, FieldKind::ComponentList, m);
        f.target = typeid(T);
        // Keeps one list entry per target, in order, even for targets that fail. With three
        // targets of which the second lacks a T, the list holds three entries with the second
        // empty, and the result is false. Unlike the single reference above, a null target counts
        // as a failure here, while an empty target list succeeds.
        f.assignComponents = [m](Component& self, const std::vector<SceneObject*>& targets) {
            auto& list = static_cast<C&>(self).*m;
            list.clear();
            bool ok = true;
            for (SceneObject* t : targets) {
                Ref<T> r = t ? t->template getComponent<T>() : Ref<T>();
                ok = ok && bool(r);
                list.push_back(r);
            }
            return ok;
        };
        return *this;
    }

    TypeBuilder& op(const std::string& name, void (C::*fn)()) {
        return add(name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); });
    }
    TypeBuilder& op(const std::string& name, void (C::*fn)(int)) {
        // std::get converts nothing: an Arg holding another alternative throws
        // std::bad_variant_access. The recorded ArgKind tells callers which alternative the Arg
        // must hold.
        return add(name, ArgKind::Int, [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<int>(a)); });
    }
    TypeBuilder& op(const std::string& name, void (C::*fn)(float)) {
        // An Arg made from the integer 3 holds an int and throws here; it has to be made as 3.0f.
        return add(name, ArgKind::Float,
                   [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<float>(a)); });
    }
    TypeBuilder& op(const std::string& name, void (C::*fn)(const std::string&)) {
        return add(name, ArgKind::Text,
                   [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<std::string>(a)); });
    }
    TypeBuilder& op(const std::string& name, void (C::*fn)(Ref<SceneObject>)) {
        return add(name, ArgKind::Object,
                   [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<Ref<SceneObject>>(a)); });
    }
    // An operation without argument given as a function of the component,
    // for operations that are data rather than one method each.
    TypeBuilder& op(const std::string& name, std::function<void(C&)> fn) {
        // The function is copied into the stored operation, so whatever it captures by reference
        // must live as long as the TypeInfo's operations are used.
        return add(name, ArgKind::None, [fn](Component& c, const Arg&) { fn(static_cast<C&>(c)); });
    }

private:
    // Appends the part that all field kinds share and returns the stored entry for further
    // settings. The reference points into a vector that the next added field may reallocate, so
    // finish with it before adding another.
    template <class V>
    FieldInfo& plainInfo(const std::string& name, FieldKind kind, V C::*m) {
        FieldInfo f;
        f.name = name;
        f.kind = kind;
        // The member's type is lost in the void pointer; whoever reads or writes through it must
        // cast according to the field's kind.
        f.address = [m](Component& c) -> void* { return &(static_cast<C&>(c).*m); };
        info_.fields.push_back(std::move(f));
        return info_.fields.back();
    }
    template <class V>
    TypeBuilder& plain(const std::string& name, FieldKind kind, V C::*m) {
        plainInfo(name, kind, m);
        return *this;
    }
    TypeBuilder& add(const std::string& name, ArgKind kind, std::function<void(Component&, const Arg&)> call) {
        // Aggregate initialisation: the values must follow the member order of OperationInfo.
        info_.operations.push_back(OperationInfo{name, kind, std::move(call)});
        return *this;
    }

    // Not owned; it must outlive the builder. The stored functions don't refer to it.
    TypeInfo& info_;
};

}  // namespace engine
