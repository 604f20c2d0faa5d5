/*
 * Looks up component types, fields and handlers by name, runs bound handlers and turns field
 * values into text. A bound call goes from its target to the target's type name, then to the
 * registered TypeInfo and the handler's stored callable. Types must therefore be registered before
 * lookups that depend on them.
 */
#include "engine/core/reflection.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/core/log.h"

namespace mc {

// Both reference kinds share one wording because scenes write either as an object path.
const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vec2:
            return "a list of 2 numbers";
        case FieldKind::Vec3:
            return "a list of 3 numbers";
        case FieldKind::Color:
            return "a colour (3 or 4 numbers, or \"#rrggbb\")";
        case FieldKind::ObjectRef:
            return "an object path";
        case FieldKind::ComponentRef:
            return "an object path";
        case FieldKind::Handler:
            return "a binding \"Object/Component.Handler\"";
        case FieldKind::Array:
            return "a list";
    }
    return "?";
}

// The result points into the fields vector, so it is valid only until that vector changes.
const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const HandlerInfo* TypeInfo::handler(const std::string& n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

// An empty result means accepted. The allowed list is tested first and check runs only if it
// passes. With "a" and "b" allowed, "x" yields: "x" is not one of "a", "b".
std::string FieldInfo::refuses(const std::string& value) const {
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        std::string list;
        for (auto& a : allowed) list += (list.empty() ? "" : ", ") + ("\"" + a + "\"");
        return "\"" + value + "\" is not one of " + list;
    }
    return check ? check(value) : std::string();
}

void Registry::refuseSecond(const std::string& name) {
    conflicts_.push_back(name);
    log::error("component type '" + name + "' registered by a second type; the first one is kept");
}

Registry& Registry::instance() {
    // Built on first use, so registrations made during static initialization find it ready.
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = types_.find(name);
    // Map nodes do not move, so this pointer stays valid when more types are added.
    return it == types_.end() ? nullptr : &it->second;
}

const TypeInfo& Registry::of(const Component& c) const {
    const TypeInfo* info = find(c.typeName());
    assert(info && "component type was never registered");
    return *info;
}

void HandlerCall::invoke() const {
    // The handle reads as null once the target is destroyed, so a late click logs a warning
    // instead of calling into a dead component.
    Component* c = target.get();
    if (!c) {
        log::warning("button binding '" + text + "' has lost its target");
        return;
    }
    const HandlerInfo* h = Registry::instance().of(*c).handler(handler);
    if (!h) return;  // validated at load
    // The argument is passed either way; the wrapper of a handler without parameters ignores it.
    h->call(*c, argument);
}

namespace {
std::string number(float v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 1.5 gives "1.5", 12 gives "12" and
    // 1234567 gives "1.23457e+06". The text is for reading, not for restoring the exact value.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

// address must point at a value of the C++ type that type describes. The casts below trust the
// kind and cannot detect a mismatch.
std::string fieldValueToString(const FieldType& type, const void* address) {
    switch (type.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(address) ? "true" : "false";
        case FieldKind::Int:
            return std::to_string(*static_cast<const int32_t*>(address));
        case FieldKind::Float:
            return number(*static_cast<const float*>(address));
        case FieldKind::String:
            return *static_cast<const std::string*>(address);
        case FieldKind::Vec2: {
            auto v = *static_cast<const Vec2*>(address);
            return number(v.x) + " " + number(v.y);
        }
        case FieldKind::Vec3: {
            auto v = *static_cast<const Vec3*>(address);
            return number(v.x) + " " + number(v.y) + " " + number(v.z);
        }
        case FieldKind::Color: {
            auto v = *static_cast<const Color*>(address);
            return number(v.r) + " " + number(v.g) + " " + number(v.b) + " " + number(v.a);
        }
        case FieldKind::ObjectRef: {
            auto* o = static_cast<const Ref<GameObject>*>(address)->get();
            return o ? o->path() : "none";
        }
        case FieldKind::ComponentRef: {
            // The concrete Ref type is unknown here, so the function stored in the FieldType does
            // the typed read.
            Component* c = type.getComponent(address);
            return c ? c->gameObject().path() : "none";
        }
        case FieldKind::Handler:
            return static_cast<const HandlerCall*>(address)->text;
        case FieldKind::Array: {
            std::string out = "[";
            // arrayAt takes a mutable pointer; the elements are only read here.
            void* a = const_cast<void*>(address);
            // Recurses through the element type, so nested lists work: the floats 1 and 2.5 give
            // "[1, 2.5]", and an empty list gives "[]".
            for (size_t i = 0, n = type.arraySize(a); i < n; ++i)
                out += (i ? ", " : "") + fieldValueToString(*type.element, type.arrayAt(a, i));
            return out + "]";
        }
    }
    return {};
}

}  // namespace mc
