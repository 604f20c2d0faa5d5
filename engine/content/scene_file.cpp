#include "engine/content/scene_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/content/prefab_parameters.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {
namespace {

using json = nlohmann::json;

// Limits far above anything a scene needs, so that a damaged or hostile file is refused with a
// message instead of exhausting the stack, the memory or the player's patience.
constexpr size_t kMaxFileBytes = 64u << 20;  // one scene or prefab file
constexpr int kMaxJsonDepth = 200;           // brackets open at once in one file
constexpr int kMaxObjectDepth = 100;         // objects inside objects, prefab contents included
constexpr int kMaxPrefabIncludes = 8;        // prefabs inside prefabs
constexpr size_t kMaxObjects = 200000;       // objects one load may create, prefab copies included
constexpr size_t kMaxErrors = 1000;          // kept per load; the rest are only counted
constexpr size_t kMaxListElements = 65536;   // in one field's list

struct ComponentDesc {
    const TypeInfo* info = nullptr;
    bool enabled = true;
    std::vector<std::pair<const FieldInfo*, json>> values;
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    std::string file;         // where it was written, for messages
    bool prefabRoot = false;  // references below it resolve from here first
};

// Levels of objects from d down to its deepest descendant, d included.
int heightOf(const ObjectDesc& d) {
    int below = 0;
    for (auto& c : d.children) below = std::max(below, heightOf(c));
    return below + 1;
}

// Collects errors with their place: "file: object 'A/B', component 'C', field 'd': what".
struct Errors {
    std::vector<std::string> list;
    size_t dropped = 0;
    void add(const std::string& file, const std::string& object, const std::string& component, const std::string& field,
             const std::string& what) {
        std::string place;
        auto part = [&](const char* label, const std::string& value) {
            if (value.empty()) return;
            place += (place.empty() ? " " : ", ") + std::string(label) + " '" + value + "'";
        };
        part("object", object);
        part("component", component);
        part("field", field);
        if (list.size() >= kMaxErrors) {
            ++dropped;
            return;
        }
        list.push_back(file + ":" + place + (place.empty() ? " " : ": ") + what);
    }
    std::string joined() const {
        std::string out;
        size_t shown = std::min<size_t>(list.size(), 20);
        for (size_t i = 0; i < shown; ++i) out += (i ? "\n" : "") + list[i];
        if (list.size() + dropped > shown) out += "\n(" + std::to_string(list.size() + dropped - shown) + " more)";
        return out;
    }
};

std::string kindOf(const json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number_integer() || v.is_number_unsigned()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "a list";
    return "an object";
}

// A number that a float holds: finite and no larger than the largest float.
bool fitsFloat(const json& v) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

bool numbers(const json& v, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (auto& e : v)
        if (!fitsFloat(e)) return false;
    return true;
}

// Whole numbers in the 32-bit range, written as 3 or as 3.0.
bool fitsInt32(const json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    if (v.is_number_integer()) return v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    if (!v.is_number_float()) return false;
    double d = v.get<double>();
    return d >= INT32_MIN && d <= INT32_MAX && d == std::floor(d);
}

bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
}

// Checks that a value has the field's kind (and, for strings, one of its allowed values);
// references are checked when the scene is built.
bool checkValue(const FieldInfo& field, const FieldType& t, const json& v, std::string& why) {
    auto expect = [&](bool ok) {
        if (!ok) why = std::string("expected ") + fieldKindName(t.kind) + ", found " + kindOf(v);
        return ok;
    };
    switch (t.kind) {
        case FieldKind::Bool:
            return expect(v.is_boolean());
        case FieldKind::Int:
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
            why = field.refuses(v.get<std::string>());
            return why.empty();
        case FieldKind::Vec2:
            return expect(numbers(v, 2, 2));
        case FieldKind::Vec3:
            return expect(numbers(v, 3, 3));
        case FieldKind::Color: {
            Color c;
            return expect(numbers(v, 3, 4) || (v.is_string() && parseHexColor(v.get<std::string>(), c)));
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return expect(v.is_string() || v.is_null());
        case FieldKind::Handler:
            return expect(v.is_string());
        case FieldKind::Array:
            if (!expect(v.is_array())) return false;
            if (v.size() > kMaxListElements) {
                why = "the list has " + std::to_string(v.size()) + " elements, more than " +
                      std::to_string(kMaxListElements);
                return false;
            }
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

// Sets plain values; references and bindings are left for the second pass.
void assignPlain(const FieldType& t, void* address, const json& v) {
    switch (t.kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(address) = v.get<bool>();
            break;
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
        case FieldKind::Array:
            t.arrayResize(address, v.size());
            for (size_t i = 0; i < v.size(); ++i) assignPlain(*t.element, t.arrayAt(address, i), v[i]);
            break;
        default:
            break;
    }
}

struct Resolver {
    Scene& scene;
    GameObject* scopeRoot;  // the prefab instance the component was written in, or null
    GameObject* self;       // "." names the component's own object

    GameObject* object(const std::string& path) const {
        if (path == ".") return self;
        if (scopeRoot)
            if (GameObject* o = scopeRoot->findChild(path)) return o;
        return scene.find(path);
    }
};

bool parseBinding(const std::string& text, std::string& objectPath, std::string& component, std::string& handler,
                  std::string& argument, bool& hasArgument) {
    std::string body = text;
    hasArgument = false;
    size_t open = body.find('(');
    if (open != std::string::npos) {
        if (body.back() != ')') return false;
        argument = body.substr(open + 1, body.size() - open - 2);
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = argument.substr(1, argument.size() - 2);
        hasArgument = true;
        body = body.substr(0, open);
    }
    size_t slash = body.rfind('/');
    size_t dot = body.find('.', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || dot == std::string::npos) return false;
    objectPath = body.substr(0, slash);
    component = body.substr(slash + 1, dot - slash - 1);
    handler = body.substr(dot + 1);
    return !objectPath.empty() && !component.empty() && !handler.empty();
}

Component* componentOf(GameObject& o, const std::string& type) {
    if (type == "Component") return o.components().empty() ? nullptr : o.components().front().get();
    return o.componentByType(type);
}

bool assignRefs(const FieldType& t, void* address, const json& v, const Resolver& r, std::string& why) {
    switch (t.kind) {
        case FieldKind::ObjectRef: {
            auto* ref = static_cast<Ref<GameObject>*>(address);
            if (v.is_null()) {
                ref->reset();
                return true;
            }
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
            if (h->takesString != call->hasArgument) {
                why = "binding '" + call->text + "': handler '" + call->handler +
                      (h->takesString ? "' takes an argument" : "' takes no argument");
                return false;
            }
            call->target.reset(c);
            return true;
        }
        case FieldKind::Array:
            for (size_t i = 0; i < v.size(); ++i)
                if (!assignRefs(*t.element, t.arrayAt(address, i), v[i], r, why)) {
                    why = "element " + std::to_string(i) + ": " + why;
                    return false;
                }
            return true;
        default:
            return true;
    }
}

// How deeply brackets nest in JSON text with comments, strings skipped; stops counting past `limit`.
int nestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Parses the text of one scene or prefab file. Nothing the JSON library throws gets past here:
// every failure is an error naming the file.
bool parseJsonText(const std::string& file, const std::string& text, json& out, Errors& errors) {
    if (text.size() > kMaxFileBytes) {
        errors.add(file, "", "", "",
                   "is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
                       " a content file may hold");
        return false;
    }
    if (nestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        errors.add(file, "", "", "",
                   "lists and objects are nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        return false;
    }
    try {
        out = json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& e) {
        size_t line = 1 + std::count(text.begin(), text.begin() + std::min(e.byte, text.size()), '\n');
        std::string what = e.what();
        size_t colon = what.find("] ");
        errors.add(
            file, "", "", "",
            "line " + std::to_string(line) + ": " + (colon == std::string::npos ? what : what.substr(colon + 2)));
        return false;
    } catch (const json::exception& e) {
        // A number beyond a double (1e400) and the like.
        std::string what = e.what();
        size_t colon = what.find("] ");
        errors.add(file, "", "", "", colon == std::string::npos ? what : what.substr(colon + 2));
        return false;
    }
    return true;
}

// Reads one scene or prefab file; nothing the file system throws gets past here either.
bool readJsonFile(const std::string& file, json& out, Errors& errors) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        errors.add(file, "", "", "", ec ? "cannot be read (" + ec.message() + ")" : "cannot be read (not a file)");
        return false;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        errors.add(file, "", "", "",
                   ec ? "cannot be read (" + ec.message() + ")"
                      : "is " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
                            " a content file may hold");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.add(file, "", "", "", "cannot be read");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseJsonText(file, ss.str(), out, errors);
}

// An object's name: not empty, no '/', which separates the names of a path.
bool checkName(const json& entry, const std::string& file, const std::string& parentPath, Errors& errors) {
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        errors.add(file, parentPath, "", "name", "every object needs a non-empty name");
        return false;
    }
    const std::string& name = entry["name"].get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) {
        errors.add(file, parentPath.empty() ? name : parentPath + "/" + name, "", "name", "a name cannot contain '/'");
        return false;
    }
    return true;
}

// Keys of an entry that are not among `known`, each an error.
template <size_t N>
void refuseUnknownKeys(const json& entry, const char* const (&known)[N], const char* what, const std::string& file,
                       const std::string& path, Errors& errors) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return key == k; }))
            errors.add(file, path, "", key, std::string("unknown ") + what);
    }
}

// Reads the objects of one load. Each prefab file is read and checked once per load and copied
// for each instance; the copies count towards the load's object budget.
class Parser {
public:
    Parser(const ContentPaths& paths, Errors& errors) : paths_(paths), errors_(errors) {}

    bool readObjects(const json& list, const std::string& file, const std::string& parentPath,
                     std::vector<ObjectDesc>& out, int includes, int level) {
        if (!list.is_array()) {
            errors_.add(file, parentPath, "", "", "\"objects\"/\"children\" must be a list");
            return false;
        }
        size_t done = 0;
        for (auto& entry : list) {
            if (overBudget_) return false;
            ObjectDesc o;
            if (readObject(entry, file, parentPath, o, includes, level)) out.push_back(std::move(o));
            // The loading bar counts a scene's top-level objects (with their prefabs) after the parse.
            if (includes == 0 && level == 0 && parentPath.empty())
                reportLoadProgress(0.3f + 0.7f * ++done / list.size());
        }
        return true;
    }

    // A prefab file read from elsewhere, standing for the prefab of that name in this load.
    void seedPrefab(const std::string& name, json doc) { prefabDocs_[name] = std::move(doc); }

    // Required fields are checked on the finished tree, so that an instance's overrides count.
    void checkRequired(const std::vector<ObjectDesc>& objects, const std::string& parentPath) {
        for (auto& o : objects) {
            std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
            for (auto& c : o.components)
                for (auto& f : c.info->fields) {
                    if (!f.required) continue;
                    bool set = std::any_of(c.values.begin(), c.values.end(), [&](auto& v) { return v.first == &f; });
                    if (!set) errors_.add(o.file, path, c.info->name, f.name, "required field is not set");
                }
            checkRequired(o.children, path);
        }
    }

private:
    bool readVec3(const json& entry, const char* key, Vec3& out, const std::string& file, const std::string& path) {
        if (!entry.contains(key)) return true;
        if (!numbers(entry[key], 3, 3)) {
            errors_.add(file, path, "", key, "expected a list of 3 numbers, found " + kindOf(entry[key]));
            return false;
        }
        out = vec3(entry[key]);
        return true;
    }

    // Fields shared by objects, instances and overrides: tag, active, transform.
    void readHeader(const json& entry, const std::string& file, const std::string& path, ObjectDesc& o) {
        if (entry.contains("tag")) {
            if (entry["tag"].is_string())
                o.tag = entry["tag"];
            else
                errors_.add(file, path, "", "tag", "expected a string, found " + kindOf(entry["tag"]));
        }
        if (entry.contains("active")) {
            if (entry["active"].is_boolean())
                o.active = entry["active"];
            else
                errors_.add(file, path, "", "active", "expected a boolean, found " + kindOf(entry["active"]));
        }
        readVec3(entry, "position", o.position, file, path);
        readVec3(entry, "rotation", o.rotation, file, path);
        readVec3(entry, "scale", o.scale, file, path);
    }

    bool readComponentFields(const json& fields, const std::string& file, const std::string& path, ComponentDesc& c) {
        bool ok = true;
        for (auto& [key, value] : fields.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (value.is_boolean())
                    c.enabled = value;
                else {
                    errors_.add(file, path, c.info->name, key, "expected a boolean, found " + kindOf(value));
                    ok = false;
                }
                continue;
            }
            const FieldInfo* f = c.info->field(key);
            if (!f) {
                errors_.add(file, path, c.info->name, key, "unknown field");
                ok = false;
                continue;
            }
            std::string why;
            if (!checkValue(*f, *f->type, value, why)) {
                errors_.add(file, path, c.info->name, key, why);
                ok = false;
                continue;
            }
            bool replaced = false;
            for (auto& [existing, v] : c.values)
                if (existing == f) {
                    v = value;
                    replaced = true;
                }
            if (!replaced) c.values.emplace_back(f, value);
        }
        return ok;
    }

    // Counts objects towards the load's budget; false (with the error, once) beyond it.
    bool spend(size_t objects, const std::string& file, const std::string& path) {
        if (overBudget_) return false;
        if (objects_ + objects <= kMaxObjects) {
            objects_ += objects;
            return true;
        }
        overBudget_ = true;
        errors_.add(file, path, "", "",
                    "the scene would hold more than " + std::to_string(kMaxObjects) +
                        " objects (prefabs included); it is refused");
        return false;
    }

    bool readObject(const json& entry, const std::string& file, const std::string& parentPath, ObjectDesc& o,
                    int includes, int level) {
        if (!entry.is_object()) {
            errors_.add(file, parentPath, "", "", "an object entry must be a JSON object");
            return false;
        }
        if (level >= kMaxObjectDepth) {
            errors_.add(file, parentPath, "", "",
                        "objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep");
            return false;
        }
        if (entry.contains("prefab")) return readPrefabInstance(entry, file, parentPath, o, includes, level);
        if (!checkName(entry, file, parentPath, errors_)) return false;
        o.name = entry["name"];
        o.file = file;
        std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
        if (!spend(1, file, path)) return false;
        readHeader(entry, file, path, o);
        static const char* const known[] = {"name",     "tag",   "active",     "position",
                                            "rotation", "scale", "components", "children"};
        refuseUnknownKeys(entry, known, "object setting", file, path, errors_);
        if (entry.contains("components")) {
            const json& list = entry["components"];
            if (!list.is_array())
                errors_.add(file, path, "", "components", "expected a list of components");
            else
                for (auto& cj : list) {
                    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                        errors_.add(file, path, "", "components", "each component needs a \"type\"");
                        continue;
                    }
                    ComponentDesc c;
                    c.info = Registry::instance().find(cj["type"]);
                    if (!c.info) {
                        errors_.add(file, path, cj["type"], "", "unknown component");
                        continue;
                    }
                    readComponentFields(cj, file, path, c);
                    o.components.push_back(std::move(c));
                }
        }
        if (entry.contains("children")) readObjects(entry["children"], file, path, o.children, includes, level + 1);
        return true;
    }

    struct Prefab {
        bool ok = false;
        ObjectDesc root;
        size_t objects = 0;  // in the expanded root
        int height = 0;      // levels of objects in the expanded root
        bool firstUseTaken = false;
    };

    // The prefab of that name (with the instance's parameter values), read and expanded on its
    // first use in this load; null if it is bad.
    Prefab* prefab(const std::string& name, const json& entry, const std::string& file, const std::string& parentPath,
                   int includes) {
        if (expanding_.count(name)) {
            errors_.add(file, parentPath, "", "prefab", "prefab '" + name + "' includes itself");
            return nullptr;
        }
        json filled;
        std::string key;
        if (!parameterised(name, entry, file, parentPath, filled, key)) return nullptr;
        auto found = prefabs_.find(key);
        if (found != prefabs_.end()) return found->second.ok ? &found->second : nullptr;
        if (includes >= kMaxPrefabIncludes) {
            errors_.add(file, parentPath, "", "prefab",
                        "prefab '" + name + "': prefabs are included more than " + std::to_string(kMaxPrefabIncludes) +
                            " deep");
            return nullptr;
        }
        std::string prefabFile = (std::filesystem::path(paths_.prefabFolder) / (name + ".json")).string();
        Prefab& p = prefabs_[key];
        expanding_.insert(name);
        size_t errorsBefore = errors_.list.size() + errors_.dropped;
        size_t objectsBefore = objects_;
        if (!filled.is_null() && readObject(filled, prefabFile, "", p.root, includes + 1, 0)) p.ok = true;
        expanding_.erase(name);
        if (errors_.list.size() + errors_.dropped != errorsBefore) p.ok = false;
        if (!p.ok) return nullptr;
        p.root.prefabRoot = true;
        p.objects = objects_ - objectsBefore;
        p.height = heightOf(p.root);
        return &p;
    }

    // A prefab is named by its file under the prefab folder, at most one sub-folder deep ("kit/door").
    static bool isPrefabName(const std::string& name) {
        if (name.empty() || name.find("..") != std::string::npos || name.find('\0') != std::string::npos ||
            name.front() == '/' || name.back() == '/')
            return false;
        return std::count(name.begin(), name.end(), '/') <= 1;
    }

    // Reads the prefab's file once per load, then fills the instance's "with" values over its
    // declared "parameters" into a copy of its root. `key` names the expanded prefab in the cache:
    // the name alone, or the name and the values, so instances that differ are expanded apart.
    bool parameterised(const std::string& name, const json& entry, const std::string& file,
                       const std::string& parentPath, json& filled, std::string& key) {
        std::string prefabFile = (std::filesystem::path(paths_.prefabFolder) / (name + ".json")).string();
        auto cached = prefabDocs_.find(name);
        if (cached == prefabDocs_.end()) {
            json doc;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(prefabFile, ec)) {
                errors_.add(file, parentPath, "", "prefab",
                            "no prefab '" + name + "' (" + prefabFile + " cannot be read)");
                return false;
            }
            if (!readJsonFile(prefabFile, doc, errors_)) return false;
            if (!doc.is_object() || !doc.contains("root")) {
                errors_.add(prefabFile, "", "", "root", "a prefab file holds one \"root\" object");
                return false;
            }
            static const char* const known[] = {"root", "parameters"};
            refuseUnknownKeys(doc, known, "prefab file setting", prefabFile, "", errors_);
            cached = prefabDocs_.emplace(name, std::move(doc)).first;
        }
        const json none;
        const json& doc = cached->second;
        const json& declared = doc.contains("parameters") ? doc["parameters"] : none;
        const json& given = entry.contains("with") ? entry["with"] : none;
        if (declared.is_null() && !given.is_null()) {
            errors_.add(file, parentPath, "", "with", "the prefab '" + name + "' has no parameters");
            return false;
        }
        filled = doc["root"];
        key = name;
        if (declared.is_null()) return true;
        std::string why;
        if (!applyPrefabParameters(filled, declared, given, why)) {
            errors_.add(given.is_null() ? prefabFile : file, parentPath, "", "with", why);
            return false;
        }
        key += '\x1f' + (given.is_null() ? std::string() : given.dump());
        return true;
    }

    bool readPrefabInstance(const json& entry, const std::string& file, const std::string& parentPath, ObjectDesc& o,
                            int includes, int level) {
        if (!entry["prefab"].is_string()) {
            errors_.add(file, parentPath, "", "prefab", "expected a prefab name");
            return false;
        }
        std::string prefabName = entry["prefab"];
        if (!isPrefabName(prefabName)) {
            errors_.add(file, parentPath, "", "prefab", "'" + prefabName + "' is not a prefab name");
            return false;
        }
        if (entry.contains("name") && !checkName(entry, file, parentPath, errors_)) return false;
        static const char* const known[] = {"prefab",   "name",  "tag",       "active", "position",
                                            "rotation", "scale", "overrides", "with"};
        refuseUnknownKeys(entry, known, "prefab instance setting", file, parentPath, errors_);
        Prefab* p = prefab(prefabName, entry, file, parentPath, includes);
        if (!p) return false;
        std::string name = entry.contains("name") ? entry["name"].get<std::string>() : p->root.name;
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (level + p->height > kMaxObjectDepth) {
            errors_.add(file, path, "", "prefab",
                        "objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep with prefab '" +
                            prefabName + "'");
            return false;
        }
        // Its first instance was counted while the prefab was read; every further one is a copy.
        if (p->firstUseTaken && !spend(p->objects, file, path)) return false;
        p->firstUseTaken = true;
        o = p->root;
        o.name = name;
        readHeader(entry, file, path, o);
        if (entry.contains("overrides")) {
            const json& ov = entry["overrides"];
            if (!ov.is_object())
                errors_.add(file, path, "", "overrides", "expected an object of paths");
            else
                for (auto& [target, changes] : ov.items()) applyOverride(o, target, changes, file, path);
        }
        return true;
    }

    void applyOverride(ObjectDesc& root, const std::string& target, const json& changes, const std::string& file,
                       const std::string& rootPath) {
        ObjectDesc* at = &root;
        std::string objectPath = rootPath + (target == "." ? "" : "/" + target);
        if (target != ".") {
            std::stringstream parts(target);
            std::string part;
            while (at && std::getline(parts, part, '/')) {
                ObjectDesc* next = nullptr;
                for (auto& c : at->children)
                    if (c.name == part) {
                        next = &c;
                        break;
                    }
                at = next;
            }
        }
        if (!at) {
            errors_.add(file, objectPath, "", "overrides", "the prefab has no object '" + target + "'");
            return;
        }
        if (!changes.is_object()) {
            errors_.add(file, objectPath, "", "overrides", "expected an object of changes");
            return;
        }
        readHeader(changes, file, objectPath, *at);
        for (auto& [key, value] : changes.items()) {
            if (key == "tag" || key == "active" || key == "position" || key == "rotation" || key == "scale") continue;
            const TypeInfo* info = Registry::instance().find(key);
            if (!info || !value.is_object()) {
                errors_.add(file, objectPath, key, "",
                            info ? "expected an object of field values" : "unknown component");
                continue;
            }
            ComponentDesc* c = nullptr;
            for (auto& existing : at->components)
                if (existing.info == info) {
                    c = &existing;
                    break;
                }
            if (!c) {
                ComponentDesc added;
                added.info = info;
                at->components.push_back(std::move(added));
                c = &at->components.back();
            }
            readComponentFields(value, file, objectPath, *c);
        }
    }

    const ContentPaths& paths_;
    Errors& errors_;
    std::map<std::string, Prefab> prefabs_;
    std::set<std::string> expanding_;
    std::map<std::string, json> prefabDocs_;  // each prefab file as read, by name
    size_t objects_ = 0;
    bool overBudget_ = false;
};

class PreparedSceneFile : public PreparedScene {
public:
    PreparedSceneFile(std::string name, std::string file, std::vector<ObjectDesc> roots)
        : name_(std::move(name)), file_(std::move(file)), roots_(std::move(roots)) {}

    // References that reach no object are listed here instead of refusing the build (a prefab built
    // alone names objects of the scenes that will hold it).
    std::vector<std::string>* unresolved = nullptr;

    std::unique_ptr<Scene> build(std::string& error) override {
        auto scene = std::make_unique<Scene>(name_);
        scene->sourceFile = file_;
        std::vector<Pending> pending;
        for (auto& r : roots_) create(*scene, r, nullptr, nullptr, pending);
        Errors errors;
        for (auto& p : pending) {
            Resolver resolver{*scene, p.scope, &p.component->gameObject()};
            for (auto& [field, value] : p.desc->values) {
                std::string why;
                if (!assignRefs(*field->type, field->address(*p.component), value, resolver, why)) {
                    if (unresolved)
                        unresolved->push_back(p.component->gameObject().path() + " " + p.desc->info->name + "." +
                                              field->name + " = " + value.dump());
                    else
                        errors.add(p.file, p.component->gameObject().path(), p.desc->info->name, field->name, why);
                }
            }
        }
        if (!errors.list.empty()) {
            error = errors.joined();
            return nullptr;
        }
        return scene;
    }

private:
    struct Pending {
        const ComponentDesc* desc;
        Component* component;
        GameObject* scope;
        std::string file;
    };

    void create(Scene& scene, const ObjectDesc& d, GameObject* parent, GameObject* scope,
                std::vector<Pending>& pending) {
        GameObject& o = scene.createObject(d.name, parent);
        if (d.prefabRoot) scope = &o;
        o.tag = d.tag;
        o.transform.localPosition = d.position;
        o.transform.setLocalEulerDegrees(d.rotation);
        o.transform.localScale = d.scale;
        if (!d.active) o.setActive(false);
        for (auto& cd : d.components) {
            std::unique_ptr<Component> c = cd.info->create();
            Component& ref = o.attach(std::move(c));
            ref.setEnabled(cd.enabled);
            for (auto& [field, value] : cd.values) assignPlain(*field->type, field->address(ref), value);
            pending.push_back({&cd, &ref, scope, d.file});
        }
        for (auto& child : d.children) create(scene, child, &o, scope, pending);
    }

    std::string name_, file_;
    std::vector<ObjectDesc> roots_;
};

PrepareResult prepareDocument(const std::string& sceneName, const std::string& file, const json& doc,
                              const ContentPaths& paths, Errors& errors) {
    if (!doc.is_object() || !doc.contains("objects")) {
        errors.add(file, "", "", "objects", "a scene file holds a list \"objects\"");
        return {nullptr, errors.joined()};
    }
    static const char* const known[] = {"objects"};
    refuseUnknownKeys(doc, known, "scene file setting", file, "", errors);
    std::vector<ObjectDesc> roots;
    Parser parser(paths, errors);
    parser.readObjects(doc["objects"], file, "", roots, 0, 0);
    if (errors.list.empty()) parser.checkRequired(roots, "");
    if (!errors.list.empty()) return {nullptr, errors.joined()};
    return {std::make_unique<PreparedSceneFile>(sceneName, file, std::move(roots)), {}};
}

}  // namespace

std::unique_ptr<Scene> loadContentFile(const std::string& file, const ContentPaths& paths,
                                       std::vector<std::string>& unresolved, std::string& error) {
    Errors errors;
    json doc;
    if (!readJsonFile(file, doc, errors)) {
        error = errors.joined();
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("root")) {
        PrepareResult r = prepareDocument(std::filesystem::path(file).stem().string(), file, doc, paths, errors);
        if (!r.prepared) {
            error = r.error;
            return nullptr;
        }
        return r.prepared->build(error);
    }
    // One instance of the prefab with its default parameters, as a scene would place it.
    std::string name = std::filesystem::path(file).stem().string();
    std::vector<ObjectDesc> roots;
    Parser parser(paths, errors);
    parser.seedPrefab(name, std::move(doc));
    parser.readObjects(json::array({{{"prefab", name}}}), file, "", roots, 0, 0);
    if (errors.list.empty()) parser.checkRequired(roots, "");
    if (!errors.list.empty()) {
        error = errors.joined();
        return nullptr;
    }
    PreparedSceneFile prepared(name, file, std::move(roots));
    prepared.unresolved = &unresolved;
    return prepared.build(error);
}

PrepareResult prepareSceneFile(const std::string& sceneName, const std::string& file, const ContentPaths& paths) {
    Errors errors;
    json doc;
    if (!readJsonFile(file, doc, errors)) return {nullptr, errors.joined()};
    reportLoadProgress(0.3f);
    return prepareDocument(sceneName, file, doc, paths, errors);
}

PrepareResult prepareSceneText(const std::string& sceneName, const std::string& file, const std::string& text,
                               const ContentPaths& paths) {
    Errors errors;
    json doc;
    if (!parseJsonText(file, text, doc, errors)) return {nullptr, errors.joined()};
    return prepareDocument(sceneName, file, doc, paths, errors);
}

std::unique_ptr<Scene> loadSceneFile(const std::string& sceneName, const std::string& file, const ContentPaths& paths,
                                     std::string& error) {
    PrepareResult r = prepareSceneFile(sceneName, file, paths);
    if (!r.prepared) {
        error = r.error;
        return nullptr;
    }
    return r.prepared->build(error);
}

}  // namespace mc
