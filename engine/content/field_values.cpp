/*
 * Takes a component field's JSON value through three passes, driven by the same FieldType.
 * checkValue judges the value and explains a refusal, assignPlain writes numbers, texts and
 * colours into the field's memory, and assignRefs turns names into objects, components and
 * handlers through a Resolver. The later passes read the JSON without checking its kind again, so
 * a value has to pass checkValue first. Lists recurse through the element type in each pass;
 * assignPlain sizes them, so it must run before assignRefs.
 */
#include "engine/content/field_values.h"

#include <cfloat>
#include <cmath>

#include "engine/core/component.h"

namespace mc::content {
namespace {

// A number that a float holds: finite and no larger than the largest float.
bool fitsFloat(const json& v) {
    if (!v.is_number()) return false;
    // Read as a double first: 1e39 is finite there but above FLT_MAX, about 3.4e38, so it is
    // refused.
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

// Whole numbers in the 32-bit range, written as 3 or as 3.0.
bool fitsInt32(const json& v) {
    // Unsigned numbers go first because the JSON library counts them as integers too:
    // 18446744073709551615 read as int64_t would wrap to -1 and pass the next test.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    if (v.is_number_integer()) return v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    if (!v.is_number_float()) return false;
    double d = v.get<double>();
    return d >= INT32_MIN && d <= INT32_MAX && d == std::floor(d);
}

// Reads "#rrggbb" or "#rrggbbaa", each pair divided by 255: "#ff8000" gives 1, about 0.502, 0 and
// alpha 1. On failure `out` is untouched.
bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Every digit is tested before std::stoi sees it, since stoi throws on text without digits and
    // accepts a sign or a leading space.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
}

// Splits a binding into its parts: Hall/Lock.Open("A3") gives path Hall, component Lock, handler
// Open and argument A3 without its quotes. On failure some outputs may already be written.
bool parseBinding(const std::string& text, std::string& objectPath, std::string& component, std::string& handler,
                  std::string& argument, bool& hasArgument) {
    std::string body = text;
    hasArgument = false;
    // The argument is cut off before the search for '/' and '.', so Hall/Radio.Play(a/b.ogg) still
    // splits at the slash before Radio.
    size_t open = body.find('(');
    if (open != std::string::npos) {
        if (body.back() != ')') return false;
        argument = body.substr(open + 1, body.size() - open - 2);
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = argument.substr(1, argument.size() - 2);
        // Empty parentheses count as an argument, the empty text, which differs from having no
        // parentheses at all.
        hasArgument = true;
        body = body.substr(0, open);
    }
    size_t slash = body.rfind('/');
    // The dot is sought after the last slash, so object names may hold dots: in "./Lock.Open" the
    // path is "." and the component Lock.
    size_t dot = body.find('.', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || dot == std::string::npos) return false;
    objectPath = body.substr(0, slash);
    component = body.substr(slash + 1, dot - slash - 1);
    handler = body.substr(dot + 1);
    return !objectPath.empty() && !component.empty() && !handler.empty();
}

// The type "Component" accepts whatever component comes first on the object; null when there is
// none. The object keeps ownership.
Component* componentOf(GameObject& o, const std::string& type) {
    if (type == "Component") return o.components().empty() ? nullptr : o.components().front().get();
    return o.componentByType(type);
}

}  // namespace

bool numbers(const json& v, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (auto& e : v)
        if (!fitsFloat(e)) return false;
    return true;
}

// The limit itself is refused, on both sides of zero: 999999.5 passes, 1000000 and -1000000 do
// not. Elements that are not numbers are skipped, so callers check them with numbers() first. The
// message spells out kMaxCoordinate and must change with it.
std::string outOfWorld(const json& v) {
    for (auto& e : v)
        if (e.is_number() && std::fabs(e.get<double>()) >= kMaxCoordinate)
            return "a number of 1000000 or more: nothing in a scene is that far or that large";
    return {};
}

bool checkValue(const FieldInfo& field, const FieldType& t, const json& v, std::string& why) {
    auto expect = [&](bool ok) {
        if (!ok) why = std::string("expected ") + fieldKindName(t.kind) + ", found " + kindOf(v);
        return ok;
    };
    switch (t.kind) {
        case FieldKind::Bool:
            return expect(v.is_boolean());
        case FieldKind::Int:
            // 3.5 is reported as the wrong kind here; otherwise it would reach fitsInt32 and be
            // called out of range. 3.0 goes on.
            if (v.is_number_float() && v.get<double>() != std::floor(v.get<double>())) return expect(false);
            if (!expect(v.is_number())) return false;
            if (!fitsInt32(v)) {
                why = "the integer is out of the 32-bit range";
                return false;
            }
            return true;
        case FieldKind::Float:
            if (!expect(v.is_number())) return false;
            if (!fitsFloat(v)) {
                why = "the number is too large";
                return false;
            }
            return true;
        case FieldKind::String:
            if (!expect(v.is_string())) return false;
            // An empty answer means the text is accepted. Strings inside a list come here with the
            // same field, so its rule applies to each element.
            why = field.refuses(v.get<std::string>());
            return why.empty();
        case FieldKind::Vec2:
        case FieldKind::Vec3:
            if (!expect(numbers(v, t.kind == FieldKind::Vec2 ? 2 : 3, t.kind == FieldKind::Vec2 ? 2 : 3))) return false;
            why = outOfWorld(v);
            return why.empty();
        // The parsed colour is thrown away; assignPlain parses the text again. Numeric channels
        // need only fit a float, so values above 1 pass.
        case FieldKind::Color: {
            Color c;
            return expect(numbers(v, 3, 4) || (v.is_string() && parseHexColor(v.get<std::string>(), c)));
        }
        // Null is a valid "no reference"; whether a name reaches anything is left to assignRefs. A
        // handler, below, cannot be null.
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return expect(v.is_string() || v.is_null());
        case FieldKind::Handler:
            return expect(v.is_string());
        case FieldKind::Array:
            if (!expect(v.is_array())) return false;
            // Tested before the loop, so an oversized list is refused without visiting its
            // elements.
            if (v.size() > kMaxListElements) {
                why = "the list has " + std::to_string(v.size()) + " elements, more than " +
                      std::to_string(kMaxListElements);
                return false;
            }
            // Stops at the first bad element and prefixes its index; nested lists chain them, as
            // in "element 2: element 0: ...".
            for (size_t i = 0; i < v.size(); ++i)
                if (!checkValue(field, *t.element, v[i], why)) {
                    why = "element " + std::to_string(i) + ": " + why;
                    return false;
                }
            return true;
    }
    return false;
}

Vec3 vec3(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }
// `address` must point at an object of the C++ type that belongs to t.kind, because the casts
// below are unchecked.
void assignPlain(const FieldType& t, void* address, const json& v) {
    switch (t.kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(address) = v.get<bool>();
            break;
        // Goes through double because 3.0 is accepted for an integer; a double holds every 32-bit
        // integer exactly.
        case FieldKind::Int:
            *static_cast<int32_t*>(address) = static_cast<int32_t>(v.get<double>());
            break;  // fitsInt32
        case FieldKind::Float:
            *static_cast<float*>(address) = v.get<float>();
            break;
        case FieldKind::String:
            *static_cast<std::string*>(address) = v.get<std::string>();
            break;
        case FieldKind::Vec2:
            *static_cast<Vec2*>(address) = {v[0].get<float>(), v[1].get<float>()};
            break;
        case FieldKind::Vec3:
            *static_cast<Vec3*>(address) = vec3(v);
            break;
        case FieldKind::Color: {
            Color c;
            if (v.is_string())
                parseHexColor(v.get<std::string>(), c);
            else
                c = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
            *static_cast<Color*>(address) = c;
            break;
        }
        // Lists of references are resized here too, though their elements fall to the default case
        // and wait for assignRefs. Element addresses are taken after the resize.
        case FieldKind::Array:
            t.arrayResize(address, v.size());
            for (size_t i = 0; i < v.size(); ++i) assignPlain(*t.element, t.arrayAt(address, i), v[i]);
            break;
        default:
            break;
    }
}

bool assignRefs(const FieldType& t, void* address, const json& v, const Resolver& r, std::string& why) {
    switch (t.kind) {
        case FieldKind::ObjectRef: {
            auto* ref = static_cast<Ref<GameObject>*>(address);
            if (v.is_null()) {
                ref->reset();
                return true;
            }
            // Inside a prefab instance the resolver tries that instance's children before the
            // whole scene, so copies of a prefab reach their own parts.
            GameObject* o = r.object(v.get<std::string>());
            if (!o) {
                why = "no object '" + v.get<std::string>() + "' in the scene";
                return false;
            }
            ref->reset(o);
            return true;
        }
        case FieldKind::ComponentRef: {
            if (v.is_null()) {
                t.setComponent(address, nullptr);
                return true;
            }
            GameObject* o = r.object(v.get<std::string>());
            if (!o) {
                why = "no object '" + v.get<std::string>() + "' in the scene";
                return false;
            }
            Component* c = componentOf(*o, t.refType);
            if (!c) {
                why = "object '" + o->path() + "' has no component '" + t.refType + "'";
                return false;
            }
            t.setComponent(address, c);
            return true;
        }
        case FieldKind::Handler: {
            auto* call = static_cast<HandlerCall*>(address);
            std::string path, type;
            // The text is kept before parsing, so the error messages below can quote the binding
            // as written.
            call->text = v.get<std::string>();
            if (!parseBinding(call->text, path, type, call->handler, call->argument, call->hasArgument)) {
                why = "'" + call->text + "' is not a binding \"Object/Component.Handler\"";
                return false;
            }
            GameObject* o = r.object(path);
            if (!o) {
                why = "binding '" + call->text + "': no object '" + path + "' in the scene";
                return false;
            }
            // Asks for the type by name directly; componentOf's "Component" shorthand is not
            // applied to bindings.
            Component* c = o->componentByType(type);
            if (!c) {
                why = "binding '" + call->text + "': object '" + path + "' has no component '" + type + "'";
                return false;
            }
            const HandlerInfo* h = Registry::instance().of(*c).handler(call->handler);
            if (!h) {
                why = "binding '" + call->text + "': component '" + type + "' has no handler '" + call->handler + "'";
                return false;
            }
            // The binding and the handler must agree: a handler that takes a string needs
            // parentheses, even empty ones, and one that takes none must be written without them.
            if (h->takesString != call->hasArgument) {
                why = "binding '" + call->text + "': handler '" + call->handler +
                      (h->takesString ? "' takes an argument" : "' takes no argument");
                return false;
            }
            // Set last, so a failed binding leaves the target as it was, although the text and
            // perhaps the handler name have been written.
            call->target.reset(c);
            return true;
        }
        case FieldKind::Array:
            // Nothing is resized here: the list must already have v.size() elements from
            // assignPlain. On failure the elements before the bad one stay resolved.
            for (size_t i = 0; i < v.size(); ++i)
                if (!assignRefs(*t.element, t.arrayAt(address, i), v[i], r, why)) {
                    why = "element " + std::to_string(i) + ": " + why;
                    return false;
                }
            return true;
        // Plain kinds succeed untouched, so this can be called for a field of any kind.
        default:
            return true;
    }
}

}  // namespace mc::content
