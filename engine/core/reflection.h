#pragma once
// Reflection: each component type describes its fields and parameterless handlers once, by the
// names scene files use. The content loader, button bindings, the script driver and instantiate
// all work through these descriptions.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mc {

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, ObjectRef, ComponentRef, Handler, Array };

// A button's binding "Object/Component.Handler" (or ".Handler(argument)"), resolved at load.
struct HandlerCall {
    std::string text;  // as written in the scene file
    Ref<Component> target;
    std::string handler;
    std::string argument;
    bool hasArgument = false;
    void invoke() const;
};

struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::string refType;                 // ComponentRef: the component type name
    const FieldType* element = nullptr;  // Array: the element type
    size_t (*arraySize)(const void*) = nullptr;
    void (*arrayResize)(void*, size_t) = nullptr;
    void* (*arrayAt)(void*, size_t) = nullptr;
    // ComponentRef: store a component pointer (already checked to be of refType).
    void (*setComponent)(void*, Component*) = nullptr;
    Component* (*getComponent)(const void*) = nullptr;

    static FieldType make(FieldKind k) {
        FieldType t;
        t.kind = k;
        return t;
    }
};

const char* fieldKindName(FieldKind kind);

template <class X>
struct FieldTypeOf;

template <>
struct FieldTypeOf<bool> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Bool);
        return t;
    }
};
template <>
struct FieldTypeOf<int32_t> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Int);
        return t;
    }
};
template <>
struct FieldTypeOf<float> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Float);
        return t;
    }
};
template <>
struct FieldTypeOf<std::string> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::String);
        return t;
    }
};
template <>
struct FieldTypeOf<Vec2> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Vec2);
        return t;
    }
};
template <>
struct FieldTypeOf<Vec3> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Vec3);
        return t;
    }
};
template <>
struct FieldTypeOf<Color> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Color);
        return t;
    }
};
template <>
struct FieldTypeOf<HandlerCall> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::Handler);
        return t;
    }
};
template <>
struct FieldTypeOf<Ref<GameObject>> {
    static const FieldType& get() {
        static FieldType t = FieldType::make(FieldKind::ObjectRef);
        return t;
    }
};

template <class C>
struct FieldTypeOf<Ref<C>> {
    static const FieldType& get() {
        static FieldType t = [] {
            FieldType f = FieldType::make(FieldKind::ComponentRef);
            if constexpr (std::is_same_v<C, Component>)
                f.refType = "Component";
            else
                f.refType = C::kTypeName;
            f.setComponent = [](void* p, Component* c) { static_cast<Ref<C>*>(p)->reset(static_cast<C*>(c)); };
            f.getComponent = [](const void* p) -> Component* { return static_cast<const Ref<C>*>(p)->get(); };
            return f;
        }();
        return t;
    }
};

template <class X>
struct FieldTypeOf<std::vector<X>> {
    static const FieldType& get() {
        static FieldType t = [] {
            FieldType f = FieldType::make(FieldKind::Array);
            f.element = &FieldTypeOf<X>::get();
            f.arraySize = [](const void* p) { return static_cast<const std::vector<X>*>(p)->size(); };
            f.arrayResize = [](void* p, size_t n) { static_cast<std::vector<X>*>(p)->resize(n); };
            f.arrayAt = [](void* p, size_t i) -> void* { return &(*static_cast<std::vector<X>*>(p))[i]; };
            return f;
        }();
        return t;
    }
};

// Checks a string value beyond its kind; returns why the value is refused, or "" when it is fine.
using StringCheck = std::function<std::string(const std::string&)>;

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::function<void*(Component&)> address;
    // A scene that leaves a required field out is refused at load: the component cannot work without it.
    bool required = false;
    // A string field (or list of strings) may take only these values, when the list is not empty.
    std::vector<std::string> allowed;
    // A string field's values checked against something known only at run time (a clip's name).
    StringCheck check;
    // What the loader puts in a field the scene leaves out (besides the type's own default):
    // a reference to this object path, when the scene has the object ("Rig/Systems", "." for the
    // component's own object);
    std::string defaultPath;
    // the string of this field of this component on the same object (a label's English is its text);
    std::string sameAsComponent, sameAsField;
    // the translation, into `language`, of this string field's value, from the text catalogue.
    std::string translationOf, language;

    // Why the string value is refused by `allowed` or `check`; "" when it is accepted.
    std::string refuses(const std::string& value) const;
};

struct HandlerInfo {
    std::string name;
    bool takesString = false;
    std::function<void(Component&, const std::string&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* field(const std::string& n) const;
    const HandlerInfo* handler(const std::string& n) const;
};

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    // The member may belong to a base of T (shared fields of a family of components).
    template <class X, class C>
    Schema& field(const char* name, X C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the component or a base of it");
        FieldInfo f;
        f.name = name;
        f.type = &FieldTypeOf<X>::get();
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // Marks the field described last: it must be written in the scene.
    Schema& required() {
        info_.fields.back().required = true;
        return *this;
    }
    // The field described last takes only these strings.
    Schema& oneOf(std::vector<std::string> values) {
        info_.fields.back().allowed = std::move(values);
        return *this;
    }
    // The field described last is a string checked by `check` when the scene is read.
    Schema& checkedBy(StringCheck check) {
        info_.fields.back().check = std::move(check);
        return *this;
    }
    // The reference described last, when the scene leaves it out, names the object at `path` if the
    // scene has one: a shared object every level names the same way.
    Schema& byDefault(const char* path) {
        info_.fields.back().defaultPath = path;
        return *this;
    }
    // The string described last, when the scene leaves it out, is the `field` of the `component` on
    // the same object.
    Schema& sameAs(const char* component, const char* field) {
        info_.fields.back().sameAsComponent = component;
        info_.fields.back().sameAsField = field;
        return *this;
    }
    // The string described last, when the scene leaves it out, is the translation of the string
    // field `source` into `language` ("tr"), from the text catalogue the scene is loaded with.
    Schema& translationOf(const char* source, const char* language) {
        info_.fields.back().translationOf = source;
        info_.fields.back().language = language;
        return *this;
    }
    Schema& handler(const char* name, void (T::*method)()) {
        info_.handlers.push_back(
            {name, false, [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    Schema& handler(const char* name, void (T::*method)(const std::string&)) {
        info_.handlers.push_back(
            {name, true, [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); }});
        return *this;
    }
    // A routine that scenes may start by name (as delayed calls do).
    Schema& handler(const char* name, Routine (T::*method)()) {
        info_.handlers.push_back({name, false, [method](Component& c, const std::string&) {
                                      c.startRoutine((static_cast<T&>(c).*method)());
                                  }});
        return *this;
    }

private:
    TypeInfo& info_;
};

// The registry of component types. The engine registers its own; the game registers its types
// at start-up. Nothing here knows the game's types.
class Registry {
public:
    static Registry& instance();

    // Registering a type again changes nothing. A second type under a name already taken is
    // refused (the first stays, the clash is logged and kept in conflicts()): scenes name types
    // by these names, so two of them would make a scene mean whichever registered last.
    template <class T>
    bool add() {
        if (const TypeInfo* existing = find(T::kTypeName)) {
            if (existing->cppType == typeid(T)) return true;
            refuseSecond(T::kTypeName);
            return false;
        }
        TypeInfo info;
        info.name = T::kTypeName;
        info.cppType = typeid(T);
        info.create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            info.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        Schema<T> schema(info);
        T::describe(schema);
        types_.emplace(info.name, std::move(info));
        return true;
    }
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo& of(const Component& c) const;  // asserts the type is registered
    // Names that two different types tried to register, in the order refused.
    const std::vector<std::string>& conflicts() const { return conflicts_; }

private:
    void refuseSecond(const std::string& name);
    std::map<std::string, TypeInfo> types_;
    std::vector<std::string> conflicts_;
};

// Field values as text, for the script driver and error messages ("12", "1.5", "true", "Path").
std::string fieldValueToString(const FieldType& type, const void* address);

}  // namespace mc
