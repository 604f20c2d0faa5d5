#include "engine/content/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {
namespace {

using json = nlohmann::json;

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
    std::string file;       // where it was written, for messages
    bool prefabRoot = false;  // references below it resolve from here first
};

// Collects errors with their place: "file: object 'A/B', component 'C', field 'd': what".
struct Errors {
    std::vector<std::string> list;
    void add(const std::string& file, const std::string& object, const std::string& component,
             const std::string& field, const std::string& what) {
        std::string place;
        auto part = [&](const char* label, const std::string& value) {
            if (value.empty()) return;
            place += (place.empty() ? " " : ", ") + std::string(label) + " '" + value + "'";
        };
        part("object", object);
        part("component", component);
        part("field", field);
        list.push_back(file + ":" + place + (place.empty() ? " " : ": ") + what);
    }
    std::string joined() const {
        std::string out;
        size_t shown = std::min<size_t>(list.size(), 20);
        for (size_t i = 0; i < shown; ++i) out += (i ? "\n" : "") + list[i];
        if (list.size() > shown) out += "\n(" + std::to_string(list.size() - shown) + " more)";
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

bool numbers(const json& v, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (auto& e : v)
        if (!e.is_number()) return false;
    return true;
}

bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
}

// Checks that a value has the field's kind; references are checked when the scene is built.
bool checkValue(const FieldType& t, const json& v, std::string& why) {
    auto expect = [&](bool ok) {
        if (!ok) why = std::string("expected ") + fieldKindName(t.kind) + ", found " + kindOf(v);
        return ok;
    };
    switch (t.kind) {
        case FieldKind::Bool: return expect(v.is_boolean());
        case FieldKind::Int:
            if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<int64_t>(v.get<double>())))
                return true;
            if (!expect(v.is_number_integer() || v.is_number_unsigned())) return false;
            if (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
                why = "the integer is out of the 32-bit range";
                return false;
            }
            return true;
        case FieldKind::Float: return expect(v.is_number());
        case FieldKind::String: return expect(v.is_string());
        case FieldKind::Vec2: return expect(numbers(v, 2, 2));
        case FieldKind::Vec3: return expect(numbers(v, 3, 3));
        case FieldKind::Color: {
            Color c;
            return expect(numbers(v, 3, 4) || (v.is_string() && parseHexColor(v.get<std::string>(), c)));
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: return expect(v.is_string() || v.is_null());
        case FieldKind::Handler: return expect(v.is_string());
        case FieldKind::Array:
            if (!expect(v.is_array())) return false;
            for (size_t i = 0; i < v.size(); ++i)
                if (!checkValue(*t.element, v[i], why)) {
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
        case FieldKind::Bool: *static_cast<bool*>(address) = v.get<bool>(); break;
        case FieldKind::Int: *static_cast<int32_t*>(address) = static_cast<int32_t>(v.get<double>()); break;
        case FieldKind::Float: *static_cast<float*>(address) = v.get<float>(); break;
        case FieldKind::String: *static_cast<std::string*>(address) = v.get<std::string>(); break;
        case FieldKind::Vec2: *static_cast<Vec2*>(address) = {v[0].get<float>(), v[1].get<float>()}; break;
        case FieldKind::Vec3: *static_cast<Vec3*>(address) = vec3(v); break;
        case FieldKind::Color: {
            Color c;
            if (v.is_string()) parseHexColor(v.get<std::string>(), c);
            else c = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
            *static_cast<Color*>(address) = c;
            break;
        }
        case FieldKind::Array:
            t.arrayResize(address, v.size());
            for (size_t i = 0; i < v.size(); ++i) assignPlain(*t.element, t.arrayAt(address, i), v[i]);
            break;
        default: break;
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
            if (v.is_null()) { ref->reset(); return true; }
            GameObject* o = r.object(v.get<std::string>());
            if (!o) { why = "no object '" + v.get<std::string>() + "' in the scene"; return false; }
            ref->reset(o);
            return true;
        }
        case FieldKind::ComponentRef: {
            if (v.is_null()) { t.setComponent(address, nullptr); return true; }
            GameObject* o = r.object(v.get<std::string>());
            if (!o) { why = "no object '" + v.get<std::string>() + "' in the scene"; return false; }
            Component* c = componentOf(*o, t.refType);
            if (!c) { why = "object '" + o->path() + "' has no component '" + t.refType + "'"; return false; }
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
            if (!o) { why = "binding '" + call->text + "': no object '" + path + "' in the scene"; return false; }
            Component* c = o->componentByType(type);
            if (!c) { why = "binding '" + call->text + "': object '" + path + "' has no component '" + type + "'"; return false; }
            const HandlerInfo* h = Registry::instance().of(*c).handler(call->handler);
            if (!h) { why = "binding '" + call->text + "': component '" + type + "' has no handler '" + call->handler + "'"; return false; }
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
        default: return true;
    }
}

bool readJsonFile(const std::string& file, json& out, Errors& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.add(file, "", "", "", "cannot be read");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    try {
        out = json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& e) {
        size_t line = 1 + std::count(text.begin(), text.begin() + std::min(e.byte, text.size()), '\n');
        std::string what = e.what();
        size_t colon = what.find("] ");
        errors.add(file, "", "", "", "line " + std::to_string(line) + ": " + (colon == std::string::npos ? what : what.substr(colon + 2)));
        return false;
    }
    return true;
}

class Parser {
public:
    Parser(const ContentPaths& paths, Errors& errors) : paths_(paths), errors_(errors) {}

    bool readObjects(const json& list, const std::string& file, const std::string& parentPath,
                     std::vector<ObjectDesc>& out, int depth) {
        if (!list.is_array()) {
            errors_.add(file, parentPath, "", "", "\"objects\"/\"children\" must be a list");
            return false;
        }
        for (auto& entry : list) {
            ObjectDesc o;
            if (readObject(entry, file, parentPath, o, depth)) out.push_back(std::move(o));
        }
        return true;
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

    // Fields shared by objects and overrides: tag, active, transform.
    void readHeader(const json& entry, const std::string& file, const std::string& path, ObjectDesc& o) {
        if (entry.contains("tag")) {
            if (entry["tag"].is_string()) o.tag = entry["tag"];
            else errors_.add(file, path, "", "tag", "expected a string, found " + kindOf(entry["tag"]));
        }
        if (entry.contains("active")) {
            if (entry["active"].is_boolean()) o.active = entry["active"];
            else errors_.add(file, path, "", "active", "expected a boolean, found " + kindOf(entry["active"]));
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
                if (value.is_boolean()) c.enabled = value;
                else { errors_.add(file, path, c.info->name, key, "expected a boolean, found " + kindOf(value)); ok = false; }
                continue;
            }
            const FieldInfo* f = c.info->field(key);
            if (!f) {
                errors_.add(file, path, c.info->name, key, "unknown field");
                ok = false;
                continue;
            }
            std::string why;
            if (!checkValue(*f->type, value, why)) {
                errors_.add(file, path, c.info->name, key, why);
                ok = false;
                continue;
            }
            if (!f->choices.empty() && std::find(f->choices.begin(), f->choices.end(), value.get<std::string>()) == f->choices.end()) {
                std::string known;
                for (const std::string& choice : f->choices) known += (known.empty() ? "" : ", ") + choice;
                errors_.add(file, path, c.info->name, key, "unknown value \"" + value.get<std::string>() + "\" (known: " + known + ")");
                ok = false;
                continue;
            }
            bool replaced = false;
            for (auto& [existing, v] : c.values)
                if (existing == f) { v = value; replaced = true; }
            if (!replaced) c.values.emplace_back(f, value);
        }
        return ok;
    }

    bool readObject(const json& entry, const std::string& file, const std::string& parentPath, ObjectDesc& o, int depth) {
        if (!entry.is_object()) {
            errors_.add(file, parentPath, "", "", "an object entry must be a JSON object");
            return false;
        }
        if (entry.contains("prefab")) return readPrefabInstance(entry, file, parentPath, o, depth);
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
            errors_.add(file, parentPath, "", "name", "every object needs a non-empty name");
            return false;
        }
        o.name = entry["name"];
        o.file = file;
        std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
        if (o.name.find('/') != std::string::npos) errors_.add(file, path, "", "name", "a name cannot contain '/'");
        readHeader(entry, file, path, o);
        for (auto& [key, value] : entry.items()) {
            static const char* known[] = {"name", "tag", "active", "position", "rotation", "scale", "components", "children"};
            if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return key == k; }) == std::end(known))
                errors_.add(file, path, "", key, "unknown object setting");
        }
        if (entry.contains("components")) {
            const json& list = entry["components"];
            if (!list.is_array()) errors_.add(file, path, "", "components", "expected a list of components");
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
        if (entry.contains("children")) readObjects(entry["children"], file, path, o.children, depth);
        return true;
    }

    bool readPrefabInstance(const json& entry, const std::string& file, const std::string& parentPath, ObjectDesc& o,
                            int depth) {
        if (!entry["prefab"].is_string()) {
            errors_.add(file, parentPath, "", "prefab", "expected a prefab name");
            return false;
        }
        std::string prefabName = entry["prefab"];
        if (depth > 8) {
            errors_.add(file, parentPath, "", "prefab", "prefab '" + prefabName + "' includes itself too deeply");
            return false;
        }
        if (prefabName.find("..") != std::string::npos || prefabName.find('/') != std::string::npos) {
            errors_.add(file, parentPath, "", "prefab", "'" + prefabName + "' is not a prefab name");
            return false;
        }
        std::string prefabFile = (std::filesystem::path(paths_.prefabFolder) / (prefabName + ".json")).string();
        if (!std::filesystem::exists(prefabFile)) {
            errors_.add(file, parentPath, "", "prefab", "no prefab '" + prefabName + "' (" + prefabFile + " cannot be read)");
            return false;
        }
        json doc;
        if (!readJsonFile(prefabFile, doc, errors_)) return false;
        if (!doc.is_object() || !doc.contains("root")) {
            errors_.add(prefabFile, "", "", "root", "a prefab file holds one \"root\" object");
            return false;
        }
        std::vector<ObjectDesc> roots;
        readObjects(json::array({doc["root"]}), prefabFile, "", roots, depth + 1);
        if (roots.empty()) return false;
        o = std::move(roots.front());
        o.prefabRoot = true;
        if (entry.contains("name")) {
            if (entry["name"].is_string()) o.name = entry["name"];
            else errors_.add(file, parentPath, "", "name", "expected a string");
        }
        std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
        readHeader(entry, file, path, o);
        if (entry.contains("overrides")) {
            const json& ov = entry["overrides"];
            if (!ov.is_object()) errors_.add(file, path, "", "overrides", "expected an object of paths");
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
                    if (c.name == part) { next = &c; break; }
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
                errors_.add(file, objectPath, key, "", info ? "expected an object of field values" : "unknown component");
                continue;
            }
            ComponentDesc* c = nullptr;
            for (auto& existing : at->components)
                if (existing.info == info) { c = &existing; break; }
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
};

class PreparedSceneFile : public PreparedScene {
public:
    PreparedSceneFile(std::string name, std::string file, std::vector<ObjectDesc> roots)
        : name_(std::move(name)), file_(std::move(file)), roots_(std::move(roots)) {}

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
                if (!assignRefs(*field->type, field->address(*p.component), value, resolver, why))
                    errors.add(p.file, p.component->gameObject().path(), p.desc->info->name, field->name, why);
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

    void create(Scene& scene, const ObjectDesc& d, GameObject* parent, GameObject* scope, std::vector<Pending>& pending) {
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

}  // namespace

PrepareResult prepareSceneFile(const std::string& sceneName, const std::string& file, const ContentPaths& paths) {
    Errors errors;
    json doc;
    if (!readJsonFile(file, doc, errors)) return {nullptr, errors.joined()};
    if (!doc.is_object() || !doc.contains("objects")) {
        errors.add(file, "", "", "objects", "a scene file holds a list \"objects\"");
        return {nullptr, errors.joined()};
    }
    std::vector<ObjectDesc> roots;
    Parser(paths, errors).readObjects(doc["objects"], file, "", roots, 0);
    if (!errors.list.empty()) return {nullptr, errors.joined()};
    return {std::make_unique<PreparedSceneFile>(sceneName, file, std::move(roots)), {}};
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
