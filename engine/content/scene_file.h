#pragma once
// Scene and prefab files: JSON with comments.
//
//   {
//     "objects": [
//       { "name": "Canvas", "tag": "Untagged", "active": true,
//         "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//         "components": [ { "type": "mainMENU", "enabled": true, "scs": "Systems/States" } ],
//         "children": [ ... ] },
//       { "prefab": "level_rig", "name": "Rig", "position": [0, 0, 0],
//         "overrides": { "HUD/Message": { "active": false, "Text": { "text": "" } } } }
//     ]
//   }
//
// Component fields are written beside "type". References name objects by path from the scene's
// roots ("Canvas/Menu/New Game"); inside a prefab, paths are relative to the prefab's root first.
// A component reference names the object that carries the component. A button binding is
// "Object/Component.Handler" or "Object/Component.Handler(argument)".
// A prefab may declare "parameters" that an instance sets with "with" ({ "prefab": "kit/door",
// "with": { "tag": "Door7" } }); prefab_parameters.h says how. Prefab names may have one
// sub-folder of the prefab folder ("kit/door").
// A scene file may declare "parameters" beside its "objects", and any list may hold repeats: both
// are filled in before the objects are read (prefab_parameters.h).
// Fields a scene leaves out may still be filled at load, as their type describes them (reflection.h):
// a reference by default to a shared object ("Rig/Systems") when the scene has it, a string copied
// from another component of the object, or translated from the text catalogues (ContentPaths).
//
// Loading is two steps: prepareSceneFile() reads and checks the files (any thread); the result's
// build() makes the objects and resolves references (main thread). Either step refuses the load
// with errors that name the file, the object, the component and the field.
//
// What is checked besides kinds: unknown keys of files, objects and prefab instances; names (not
// empty, no '/'); numbers within what their field holds; strings a field allows only a few of;
// required fields, after a prefab instance's overrides. Each prefab file is read once per load
// and copied for its instances. Far beyond any scene and refused with a message: files over
// 64 MB, brackets nested over 200 deep, objects over 100 deep (prefabs included), prefabs inside
// prefabs over 8 deep or including themselves, more than 200000 objects in one load.
#include <string>
#include <vector>

#include "engine/content/text_catalogue.h"
#include "engine/core/scene_manager.h"

namespace mc {

struct ContentPaths {
    std::string prefabFolder;  // where "prefab": "name" finds name.json
    // Where fields described with translationOf() find their texts. Left null, the catalogues of the
    // "locale" folder beside the prefab folder (content/locale beside content/prefabs), read once per
    // process; with neither, such fields stay as written.
    const TextCatalogue* texts = nullptr;
};

PrepareResult prepareSceneFile(const std::string& sceneName, const std::string& file, const ContentPaths& paths);
// The same for scene text already in memory; `file` only names it in messages.
PrepareResult prepareSceneText(const std::string& sceneName, const std::string& file, const std::string& text,
                               const ContentPaths& paths);

// Prepare and build in one go, on the calling thread.
std::unique_ptr<Scene> loadSceneFile(const std::string& sceneName, const std::string& file, const ContentPaths& paths,
                                     std::string& error);

// A scene file, or a prefab file (one holding "root") as a scene of one instance with its default
// parameters; the file may lie outside the prefab folder, the prefabs it uses come from there.
// A prefab's references to objects outside it ("Rig/Systems") cannot resolve alone: they are
// listed in `unresolved` ("Path Component.field = value as written") instead of refusing the load.
std::unique_ptr<Scene> loadContentFile(const std::string& file, const ContentPaths& paths,
                                       std::vector<std::string>& unresolved, std::string& error);

}  // namespace mc
