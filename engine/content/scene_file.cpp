/*
 * Turns a scene or prefab document in JSON into a Scene, in two stages. Parser reads the JSON into
 * a tree of ObjectDesc, copying in prefabs, applying overrides and collecting errors; finish then
 * fills derived strings and checks required fields. PreparedSceneFile holds that tree, and its
 * build creates the objects first and binds references afterwards. Problems met while parsing go
 * into one shared Errors list, and a non-empty list refuses the load, so the parser can go on
 * after a bad entry and report more than one.
 */
#include "engine/content/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/content/content_json.h"
#include "engine/content/field_values.h"
#include "engine/content/prefab_parameters.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {
namespace {

using namespace content;

// Counts levels, with top-level objects at level 0: levels 0 to 99 pass and level 100 is refused.
// The recursive walks over the tree (heightOf, finish, create) rely on it to bound their depth.
constexpr int kMaxObjectDepth = 100;    // objects inside objects, prefab contents included
constexpr int kMaxPrefabIncludes = 8;   // prefabs inside prefabs
constexpr size_t kMaxObjects = 200000;  // objects one load may create, prefab copies included

// A component as written, before any Component exists. Values read from a file stay JSON after
// being checked against the field's type. The FieldInfo pointers are compared by address, so they
// must point at the entries of info's own field list.
struct ComponentDesc {
    const TypeInfo* info = nullptr;
    bool enabled = true;
    std::vector<std::pair<const FieldInfo*, json>> values;
};

// A plain value that owns its subtree, so copying one copies the whole branch; prefab instances
// depend on that. The initial values are what an object gets when its file leaves the setting out.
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

// The catalogues of the locale folder beside `prefabFolder`, read on first use; null without one.
// Loads may run on a worker thread, hence the lock.
const TextCatalogue* besidePrefabs(const std::string& prefabFolder) {
    // Both are shared by the loads of the whole process. Entries are not erased, so the pointer
    // handed out stays good after the lock is released.
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<TextCatalogue>> read;
    if (prefabFolder.empty()) return nullptr;
    std::filesystem::path prefabs(prefabFolder);
    // A trailing slash leaves the last path element empty; taking the parent once drops it, so
    // content/prefabs and content/prefabs/ both lead to content/locale.
    if (!prefabs.has_filename()) prefabs = prefabs.parent_path();  // "content/prefabs/"
    std::string folder = (prefabs.parent_path() / "locale").string();
    std::lock_guard<std::mutex> hold(lock);
    auto it = read.find(folder);
    if (it == read.end()) {
        std::unique_ptr<TextCatalogue> texts;
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) {
            texts = std::make_unique<TextCatalogue>();
            std::vector<std::string> errors;  // the content check reports a damaged catalogue
            texts->loadFolder(folder, errors);
        }
        // A folder that is not there is remembered too, as null, so the disk is asked once; a
        // locale folder created later is not noticed by this process.
        it = read.emplace(folder, std::move(texts)).first;
    }
    return it->second.get();
}

// Reads the objects of one load. Each prefab file is read and checked once per load and copied
// for each instance; the copies count towards the load's object budget.
class Parser {
public:
    Parser(const ContentPaths& paths, Errors& errors) : paths_(paths), errors_(errors) {}

    // Appends the readable entries to out and passes over the bad ones after reporting them. The
    // result is false just for a list of the wrong kind or a spent budget; whether the load
    // succeeded is read from errors_.
    bool readObjects(const json& list, const std::string& file, const std::string& parentPath,
                     std::vector<ObjectDesc>& out, int includes, int level) {
        if (!list.is_array()) {
            errors_.add(file, parentPath, "", "", "\"objects\"/\"children\" must be a list");
            return false;
        }
        // Counts failed entries as well as good ones: with four top-level objects the bar moves to
        // 0.475, 0.65, 0.825 and 1.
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

    // Keeps a prefab file's text for the prefab of that name in this load (read from the prefab folder, or
    // from elsewhere for a dump of one prefab file), after checking its shape.
    bool seedPrefab(const std::string& name, json doc, const std::string& prefabFile) {
        if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) {
            errors_.add(prefabFile, "", "", "root", "a prefab file holds one \"root\" object");
            return false;
        }
        static const char* const known[] = {"root", "parameters"};
        refuseUnknownKeys(doc, known, "prefab file setting", prefabFile, "", errors_);
        // A prefab without parameters is the same for every instance: its repeats are expanded once.
        std::string why;
        if (!doc.contains("parameters") && !fillParameters(doc["root"], json::object(), why)) {
            errors_.add(prefabFile, "", "", "repeat", why);
            return false;
        }
        prefabDocs_[name] = std::move(doc);
        return true;
    }

    // On the finished tree, so that an instance's overrides count: the strings a scene leaves to be
    // copied or translated are filled in, then required fields are checked.
    void finish(std::vector<ObjectDesc>& objects, const std::string& parentPath) {
        for (auto& o : objects) {
            std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
            for (auto& c : o.components) fillDerived(o, c);
            for (auto& c : o.components)
                for (auto& f : c.info->fields)
                    if (f.required && !valueOf(c, f.name))
                        errors_.add(o.file, path, c.info->name, f.name, "required field is not set");
            finish(o.children, path);
        }
    }

private:
    // A linear search for a value the file or fillDerived has set; null means not set. The pointer
    // leads into c.values and is good only until that vector grows.
    static const json* valueOf(const ComponentDesc& c, const std::string& field) {
        for (auto& [f, v] : c.values)
            if (f->name == field) return &v;
        return nullptr;
    }

    // Copies first (a label's English from its text), then translations of what they copied.
    void fillDerived(const ObjectDesc& o, ComponentDesc& c) {
        for (auto& f : c.info->fields) {
            if (f.sameAsComponent.empty() || valueOf(c, f.name)) continue;
            for (auto& other : o.components)
                if (other.info->name == f.sameAsComponent)
                    if (const json* v = valueOf(other, f.sameAsField); v && v->is_string())
                        c.values.emplace_back(&f, *v);
        }
        const TextCatalogue* texts = paths_.texts ? paths_.texts : besidePrefabs(paths_.prefabFolder);
        if (!texts) return;
        for (auto& f : c.info->fields) {
            if (f.translationOf.empty() || valueOf(c, f.name)) continue;
            const json* source = valueOf(c, f.translationOf);
            if (!source || !source->is_string()) continue;
            // A text the catalogue lacks stays empty: the content check names it and its language.
            if (auto t = texts->find(f.language, source->get<std::string>())) c.values.emplace_back(&f, *t);
        }
    }

    // Leaves out as it was when the key is absent or the value is refused, so defaults and values
    // copied from a prefab survive. An absent key counts as success.
    bool readVec3(const json& entry, const char* key, Vec3& out, const std::string& file, const std::string& path) {
        if (!entry.contains(key)) return true;
        if (!numbers(entry[key], 3, 3)) {
            errors_.add(file, path, "", key, "expected a list of 3 numbers, found " + kindOf(entry[key]));
            return false;
        }
        if (std::string why = outOfWorld(entry[key]); !why.empty()) {
            errors_.add(file, path, "", key, why);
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

    // Writes over what c already holds, which lets it read a new component as well as overrides on
    // a prefab's component. A refused setting does not stop the loop, so one pass reports the
    // others too; the result is false if one was refused.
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
            // Only the check happens here; the JSON is converted in build, where the component
            // exists.
            if (!checkValue(*f, *f->type, value, why)) {
                errors_.add(file, path, c.info->name, key, why);
                ok = false;
                continue;
            }
            // A repeated setting replaces the earlier one: a prefab's size 2 overridden with 3
            // leaves one entry holding 3, and build has no conflict to settle.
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
        // Adds the objects only if they fit: at 199990, a prefab copy of 10 is accepted and
        // reaches the limit exactly, while one of 11 is refused.
        if (objects_ + objects <= kMaxObjects) {
            objects_ += objects;
            return true;
        }
        // Stays set for the rest of the load; later calls then fail silently and readObjects stops
        // its loops, so the limit is reported once.
        overBudget_ = true;
        errors_.add(file, path, "", "",
                    "the scene would hold more than " + std::to_string(kMaxObjects) +
                        " objects (prefabs included); it is refused");
        return false;
    }

    // Reads one entry into o, descending through readObjects for children. A false result means
    // the object is dropped; true can still come with errors in its tag, components or children,
    // which errors_ holds.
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
        // Taken before checkName, because an instance may leave its name out.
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

    // One expanded prefab as cached in prefabs_. An entry with ok false stays there, so a bad
    // prefab is reported on its first use and later instances fail without reading it again.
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
        // Holds the prefabs now being read further up the call stack. The test uses the name
        // without parameter values, so a prefab that includes itself with other values is caught
        // as well.
        if (expanding_.count(name)) {
            errors_.add(file, parentPath, "", "prefab", "prefab '" + name + "' includes itself");
            return nullptr;
        }
        json filled;
        std::string key;
        if (!parameterised(name, entry, file, parentPath, filled, key)) return nullptr;
        auto found = prefabs_.find(key);
        if (found != prefabs_.end()) return found->second.ok ? &found->second : nullptr;
        // Scene instances come in with 0, so a chain of eight prefabs passes and the ninth is
        // refused. The test comes before the cache entry is made, so the same prefab can still be
        // expanded from a shallower place.
        if (includes >= kMaxPrefabIncludes) {
            errors_.add(file, parentPath, "", "prefab",
                        "prefab '" + name + "': prefabs are included more than " + std::to_string(kMaxPrefabIncludes) +
                            " deep");
            return nullptr;
        }
        std::string prefabFile = (std::filesystem::path(paths_.prefabFolder) / (name + ".json")).string();
        // The reference stays valid while nested prefabs are inserted, because std::map does not
        // move its nodes. The new entry starts with ok false, which holds if reading fails.
        Prefab& p = prefabs_[key];
        expanding_.insert(name);
        // Listed and dropped errors are added up, so a problem is seen even when the list no
        // longer grows. readObject can return true with errors inside, and this count is what
        // marks such a prefab bad.
        size_t errorsBefore = errors_.list.size() + errors_.dropped;
        size_t objectsBefore = objects_;
        // Read with an empty parent path and level 0, independent of the place of use, so the
        // result can be reused; readPrefabInstance adds the real level later.
        if (!filled.is_null() && readObject(filled, prefabFile, "", p.root, includes + 1, 0)) p.ok = true;
        expanding_.erase(name);
        if (errors_.list.size() + errors_.dropped != errorsBefore) p.ok = false;
        if (!p.ok) return nullptr;
        p.root.prefabRoot = true;
        // The budget spent while reading is the size of the tree, nested prefabs included: from
        // 120 to 125 gives 5.
        p.objects = objects_ - objectsBefore;
        p.height = heightOf(p.root);
        return &p;
    }

    // A prefab is named by its file under the prefab folder, at most one sub-folder deep ("kit/door").
    static bool isPrefabName(const std::string& name) {
        // The name is joined to the prefab folder. A leading slash would make the join drop that
        // folder, and a part of two dots would climb out of it.
        if (name.empty() || name.find("..") != std::string::npos || name.find('\0') != std::string::npos ||
            name.front() == '/' || name.back() == '/')
            return false;
        // One slash, as in kit/door, passes; a/b/c has two and is refused.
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
            if (!readJsonFile(prefabFile, doc, errors_) || !seedPrefab(name, std::move(doc), prefabFile)) return false;
            cached = prefabDocs_.find(name);
        }
        const json none;
        const json& doc = cached->second;
        const json& declared = doc.contains("parameters") ? doc["parameters"] : none;
        const json& given = entry.contains("with") ? entry["with"] : none;
        if (declared.is_null() && !given.is_null()) {
            errors_.add(file, parentPath, "", "with", "the prefab '" + name + "' has no parameters");
            return false;
        }
        // Works on a copy, because the cached document serves the next instance with other values.
        filled = doc["root"];
        key = name;
        if (declared.is_null()) return true;
        std::string why;
        if (!applyPrefabParameters(filled, declared, given, why)) {
            // Without a "with" the prefab's own declarations failed, so its file is named;
            // otherwise the instance's file is.
            errors_.add(given.is_null() ? prefabFile : file, parentPath, "", "with", why);
            return false;
        }
        // The separator keeps the name apart from the values: kit/door with a width of 2 is stored
        // as kit/door, the byte 0x1f, then {"width":2}.
        key += '\x1f' + (given.is_null() ? std::string() : given.dump());
        return true;
    }

    // Places one copy of an expanded prefab in o. The order matters: the copy comes first, then
    // the instance's own settings, then its overrides, each replacing what came before.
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
        // The height was measured from level 0, so the instance's level is added here: at level 98
        // a prefab may be 2 levels high (98 and 99), while 3 would make 101 and is refused.
        if (level + p->height > kMaxObjectDepth) {
            errors_.add(file, path, "", "prefab",
                        "objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep with prefab '" +
                            prefabName + "'");
            return false;
        }
        // Its first instance was counted while the prefab was read; every further one is a copy.
        if (p->firstUseTaken && !spend(p->objects, file, path)) return false;
        p->firstUseTaken = true;
        // A deep copy, so overrides change this instance and leave the cached root as it was.
        o = p->root;
        o.name = name;
        // The instance's position, rotation and scale replace those of the prefab's root; they are
        // not combined with them.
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

    // Target is a path relative to the instance's root, without the root's own name: Frame/Handle
    // goes to the child Frame and then to its child Handle, and a dot means the root itself.
    void applyOverride(ObjectDesc& root, const std::string& target, const json& changes, const std::string& file,
                       const std::string& rootPath) {
        ObjectDesc* at = &root;
        std::string objectPath = rootPath + (target == "." ? "" : "/" + target);
        if (target != ".") {
            std::stringstream parts(target);
            std::string part;
            while (at && std::getline(parts, part, '/')) {
                ObjectDesc* next = nullptr;
                // Among siblings of one name the first is taken, so the others cannot be reached
                // by a path.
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
                // Taken after the push, since growing the vector may move its elements.
                c = &at->components.back();
            }
            readComponentFields(value, file, objectPath, *c);
        }
    }

    const ContentPaths& paths_;
    Errors& errors_;
    // Expanded prefabs by name and parameter values, whereas prefabDocs_ holds one document per
    // name.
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

    // Two passes: create makes the whole tree and lists its components, then the references are
    // bound, because one may name an object that comes later in the file. On an error the
    // half-bound scene is destroyed with its pointer and null is returned.
    std::unique_ptr<Scene> build(std::string& error) override {
        auto scene = std::make_unique<Scene>(name_);
        scene->sourceFile = file_;
        std::vector<Pending> pending;
        for (auto& r : roots_) create(*scene, r, nullptr, nullptr, pending);
        Errors errors;
        for (auto& p : pending) {
            // p.scope is the root of the innermost prefab around the component, or null outside
            // prefabs.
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
            // References the scene left out that name a shared object by default, where the scene has it.
            for (auto& field : p.desc->info->fields) {
                if (field.defaultPath.empty() || std::any_of(p.desc->values.begin(), p.desc->values.end(),
                                                             [&](auto& v) { return v.first == &field; }))
                    continue;
                std::string ignored;
                // Looked up first, so a scene without the shared object leaves the field at its
                // initial value and gives no error.
                if (resolver.object(field.defaultPath))
                    assignRefs(*field.type, field.address(*p.component), json(field.defaultPath), resolver, ignored);
            }
        }
        if (!errors.list.empty()) {
            error = errors.joined();
            return nullptr;
        }
        return scene;
    }

private:
    // Links a built component to its description for the second pass. The pointers lead into
    // roots_ and the scene, so the list must not outlive the build.
    struct Pending {
        const ComponentDesc* desc;
        Component* component;
        GameObject* scope;
        std::string file;
    };

    void create(Scene& scene, const ObjectDesc& d, GameObject* parent, GameObject* scope,
                std::vector<Pending>& pending) {
        GameObject& o = scene.createObject(d.name, parent);
        // Replaces the scope for this object and what lies below it, so a prefab inside a prefab
        // gets its own; siblings keep the outer one, as scope is passed by value.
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
            // Sets what needs no other object; the references among the same values wait for
            // build.
            for (auto& [field, value] : cd.values) assignPlain(*field->type, field->address(ref), value);
            pending.push_back({&cd, &ref, scope, d.file});
        }
        for (auto& child : d.children) create(scene, child, &o, scope, pending);
    }

    std::string name_, file_;
    std::vector<ObjectDesc> roots_;
};

// Shared by file and text loading. Fills in parameters and repeats, parses, finishes, and gives
// back either a prepared scene or the joined errors, without a partial result in between.
PrepareResult prepareDocument(const std::string& sceneName, const std::string& file, const json& doc,
                              const ContentPaths& paths, Errors& errors) {
    if (!doc.is_object() || !doc.contains("objects")) {
        errors.add(file, "", "", "objects", "a scene file holds a list \"objects\"");
        return {nullptr, errors.joined()};
    }
    static const char* const known[] = {"objects", "parameters"};
    refuseUnknownKeys(doc, known, "scene file setting", file, "", errors);
    // The scene's own parameters and repeats, filled in before its objects are read.
    json objects = doc["objects"];
    std::string why;
    // One branch is a temporary, so the reference binds to a new value whose life it extends; the
    // document itself is not referred to.
    const json& parameters = doc.contains("parameters") ? doc["parameters"] : json::object();
    if (!parameters.is_object())
        errors.add(file, "", "", "parameters", "\"parameters\" must be an object of names and values");
    else if (!fillParameters(objects, parameters, why))
        errors.add(file, "", "", "", why);
    if (!errors.list.empty()) return {nullptr, errors.joined()};
    std::vector<ObjectDesc> roots;
    Parser parser(paths, errors);
    parser.readObjects(objects, file, "", roots, 0, 0);
    // Skipped after an error: a refused value is not stored, so finish could report the same field
    // again as not set.
    if (errors.list.empty()) parser.finish(roots, "");
    if (!errors.list.empty()) return {nullptr, errors.joined()};
    return {std::make_unique<PreparedSceneFile>(sceneName, file, std::move(roots)), {}};
}

}  // namespace

// Accepts either kind of file. A reference that reaches nothing is added to unresolved for a
// prefab, but for a scene it is an error and the result is null.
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
    // Seeding puts the document in the parser's cache, so the instance made on the next line finds
    // it by name wherever the file lies.
    if (parser.seedPrefab(name, std::move(doc), file))
        parser.readObjects(json::array({{{"prefab", name}}}), file, "", roots, 0, 0);
    if (errors.list.empty()) parser.finish(roots, "");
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
    // Reading the file counts as the first 0.3 of the bar; readObjects spreads the other 0.7 over
    // the top-level objects.
    reportLoadProgress(0.3f);
    return prepareDocument(sceneName, file, doc, paths, errors);
}

// Takes the document from text; file then serves messages and the scene's sourceFile and is not
// opened here.
PrepareResult prepareSceneText(const std::string& sceneName, const std::string& file, const std::string& text,
                               const ContentPaths& paths) {
    Errors errors;
    json doc;
    if (!parseJsonText(file, text, doc, errors)) return {nullptr, errors.joined()};
    return prepareDocument(sceneName, file, doc, paths, errors);
}

// Prepares and builds in one call, for callers that do not split the two. When preparing fails,
// its errors are handed on through error.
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
