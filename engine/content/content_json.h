#pragma once
// Reading content files: JSON with comments, within limits, every failure an error that names the
// file, the object, the component and the field. Used by the scene loader's parts only.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/quoted_values.h"

namespace mc::content {

using json = nlohmann::json;

// Limits far above anything a scene needs, so that a damaged or hostile file is refused with a
// message instead of exhausting the stack, the memory or the player's patience.
constexpr size_t kMaxFileBytes = 64u << 20;  // one scene or prefab file
constexpr int kMaxJsonDepth = 200;           // brackets open at once in one file
constexpr size_t kMaxErrors = 1000;          // kept per load; the rest are only counted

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
        list.push_back(shortenQuotedValues(file + ":" + place + (place.empty() ? " " : ": ") + what));
    }
    std::string joined() const {
        std::string out;
        size_t shown = std::min<size_t>(list.size(), 20);
        for (size_t i = 0; i < shown; ++i) out += (i ? "\n" : "") + list[i];
        if (list.size() + dropped > shown) out += "\n(" + std::to_string(list.size() + dropped - shown) + " more)";
        return out;
    }
};

// "a boolean", "a list"...: the kind of a value, for messages.
std::string kindOf(const json& v);

// Parses the text of one scene or prefab file; nothing the JSON library throws gets past.
bool parseJsonText(const std::string& file, const std::string& text, json& out, Errors& errors);
// Reads one scene or prefab file; nothing the file system throws gets past either.
bool readJsonFile(const std::string& file, json& out, Errors& errors);

// An object's name: not empty, no '/', which separates the names of a path.
bool checkName(const json& entry, const std::string& file, const std::string& parentPath, Errors& errors);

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

}  // namespace mc::content
