#pragma once
// Component field values of content files: checking a value against its field's kind when the
// file is read, setting plain values on the new component, and resolving references and button
// bindings once every object of the scene exists. Used by the scene loader's parts only.
#include <string>

#include "engine/content/content_json.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"

namespace mc::content {

constexpr size_t kMaxListElements = 65536;  // in one field's list

// A list of minCount to maxCount numbers that floats hold.
bool numbers(const json& v, size_t minCount, size_t maxCount);
// Positions, sizes, scales and anchors stay within this of zero: a barrel sized 1e18 is a float,
// but no collider, mesh or navigation bake can use it.
constexpr double kMaxCoordinate = 1.0e6;
// Why a list of numbers is refused as a place or a size, or "" when every number is within bounds.
std::string outOfWorld(const json& v);
Vec3 vec3(const json& v);

// Checks that a value has the field's kind (and, for strings, one of its allowed values);
// references are checked when the scene is built.
bool checkValue(const FieldInfo& field, const FieldType& t, const json& v, std::string& why);
// Sets plain values; references and bindings are left for assignRefs.
void assignPlain(const FieldType& t, void* address, const json& v);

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

// Resolves references and bindings; false with `why` when one reaches nothing.
bool assignRefs(const FieldType& t, void* address, const json& v, const Resolver& r, std::string& why);

}  // namespace mc::content
