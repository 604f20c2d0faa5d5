/*
 * Walks a scene and writes its objects, components and field values as lines of text. Dumper does
 * the whole job in its constructor: it first gives each object a path and keeps the paths in a
 * map, then walks the tree again and appends to text, looking references up in that map. A parent
 * comes before its children, and siblings keep the order of the scene's lists. dumpSceneTree
 * builds one Dumper and takes its text.
 */
#include "engine/content/scene_dump.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"

namespace mc {
namespace {

// Prints at most six significant digits without trailing zeros: 0.70710678 becomes 0.707107 and
// 1.5 stays 1.5. Magnitudes under 0.00001 become 0, so tiny values that differ only there compare
// equal.
std::string number(float v) {
    if (std::fabs(v) < 1e-5f) v = 0.0f;  // -0 and rounding dust read as 0
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

// Escapes the quote, the backslash and the newline, so a string with line breaks still takes one
// line of the dump and its end can be told from a quote inside it.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

class Dumper {
public:
    explicit Dumper(const Scene& scene) {
        // Paths first, so that a reference can name an object dumped after it.
        auto name = [](const std::vector<GameObject*>& siblings, std::map<const GameObject*, std::string>& paths,
                       const std::string& prefix) {
            // Starts empty for each list of siblings, so three children named Lamp become Lamp,
            // Lamp#2 and Lamp#3, and the count begins again under another parent.
            std::map<std::string, int> seen;
            for (GameObject* o : siblings) {
                int n = ++seen[o->name];
                paths[o] = prefix + o->name + (n > 1 ? "#" + std::to_string(n) : "");
            }
        };
        name(scene.roots(), paths_, "");
        // A stack instead of recursion; the visiting order does not affect the paths, because an
        // object is pushed only after it has been named with its siblings.
        std::vector<GameObject*> pending(scene.roots().begin(), scene.roots().end());
        while (!pending.empty()) {
            GameObject* o = pending.back();
            pending.pop_back();
            name(o->children(), paths_, paths_[o] + "/");
            pending.insert(pending.end(), o->children().begin(), o->children().end());
        }
        for (GameObject* root : scene.roots()) object(*root);
    }
    std::string text;

private:
    std::string pathOf(const GameObject* o) const {
        if (!o) return "null";
        auto it = paths_.find(o);
        return it == paths_.end() ? "(outside the scene)" : it->second;
    }

    // Turns the field at address into text by casting it to the type that t.kind names, so the two
    // must belong together. Arrays call this again for each element with the element's type.
    std::string value(const FieldType& t, const void* address) const {
        switch (t.kind) {
            case FieldKind::Bool:
                return *static_cast<const bool*>(address) ? "true" : "false";
            case FieldKind::Int:
                return std::to_string(*static_cast<const int32_t*>(address));
            case FieldKind::Float:
                return number(*static_cast<const float*>(address));
            case FieldKind::String:
                return quoted(*static_cast<const std::string*>(address));
            case FieldKind::Vec2: {
                auto& v = *static_cast<const Vec2*>(address);
                return "(" + number(v.x) + " " + number(v.y) + ")";
            }
            case FieldKind::Vec3: {
                auto& v = *static_cast<const Vec3*>(address);
                return "(" + number(v.x) + " " + number(v.y) + " " + number(v.z) + ")";
            }
            case FieldKind::Color: {
                auto& c = *static_cast<const Color*>(address);
                return "(" + number(c.r) + " " + number(c.g) + " " + number(c.b) + " " + number(c.a) + ")";
            }
            case FieldKind::ObjectRef:
                return pathOf(static_cast<const Ref<GameObject>*>(address)->get());
            case FieldKind::ComponentRef: {
                Component* c = t.getComponent(address);
                return c ? pathOf(&c->gameObject()) + ":" + c->typeName() : "null";
            }
            case FieldKind::Handler: {
                auto& h = *static_cast<const HandlerCall*>(address);
                Component* c = h.target.get();
                // A handler that reaches no component still shows its written text, so a broken
                // binding differs from an empty one.
                if (!c) return h.text.empty() ? "none" : "unresolved " + quoted(h.text);
                return pathOf(&c->gameObject()) + ":" + c->typeName() + "." + h.handler +
                       (h.hasArgument ? "(" + quoted(h.argument) + ")" : "");
            }
            case FieldKind::Array: {
                // The accessors take a mutable pointer; reading through them changes nothing.
                void* a = const_cast<void*>(address);
                std::string out = "[";
                for (size_t i = 0, n = t.arraySize(a); i < n; ++i)
                    out += (i ? ", " : "") + value(*t.element, t.arrayAt(a, i));
                return out + "]";
            }
        }
        return "?";
    }

    void object(const GameObject& o) {
        const std::string& path = paths_[&o];
        const Transform& t = o.transform;
        Quat q = t.localRotation;
        // q and -q are the same rotation; flipping the signs when w is negative gives both one
        // spelling: (0 -0.6 0 -0.8) is written as (0 0.6 0 0.8).
        if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
        Vec3 p = t.localPosition, s = t.localScale;
        text += "object " + path + " tag=" + o.tag + " active=" + (o.activeSelf() ? "1" : "0") + " position=(" +
                number(p.x) + " " + number(p.y) + " " + number(p.z) + ") rotation=(" + number(q.x) + " " + number(q.y) +
                " " + number(q.z) + " " + number(q.w) + ") scale=(" + number(s.x) + " " + number(s.y) + " " +
                number(s.z) + ")\n";
        for (auto& c : o.components()) {
            const TypeInfo& info = Registry::instance().of(*c);
            text += "component " + path + " " + info.name + " enabled=" + (c->enabled() ? "1" : "0") + "\n";
            for (auto& f : info.fields)
                text += "field " + path + " " + info.name + "." + f.name + " = " +
                        value(*f.type, f.address(const_cast<Component&>(*c))) + "\n";
        }
        for (GameObject* child : o.children()) object(*child);
    }

    std::map<const GameObject*, std::string> paths_;
};

}  // namespace

std::string dumpSceneTree(const Scene& scene) { return Dumper(scene).text; }

}  // namespace mc
