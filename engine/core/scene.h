#pragma once
// Scene: owns its objects (and through them their components) and the routines they started.
// It runs the per-object part of the frame; the Runtime drives the frame around it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace mc {

class Component;

class Scene {
public:
    explicit Scene(std::string sceneName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::string sourceFile;  // the file it was built from, for messages

    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    // A copy of `original` and its children with all their components; references inside the
    // copied tree point into the copy. The copy is placed under `parent` (or the original's).
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Removed at the end of this frame (or after `delaySeconds` of game time).
    void destroy(GameObject& object, float delaySeconds = 0.0f);

    const std::vector<GameObject*>& roots() const { return roots_; }
    // "Canvas/Menu/NewGame": a path from the roots; nullptr if none.
    GameObject* find(const std::string& path) const;
    template <class F>
    void forEachObject(F&& f) const {
        for (auto& o : objects_)
            if (!o->destroyed_) f(*o);
    }
    size_t objectCount() const { return objects_.size(); }

    // Frame phases, in the order the Runtime calls them.
    void runFixedUpdate();
    void runStarts();
    void runUpdate();
    void runRoutines();
    void runLateUpdate();
    void removeDestroyed();

    void addRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    size_t routineCount() const { return routines_.size(); }

    // Called by Component/GameObject when live state may have changed.
    void announceLiveChanges(GameObject& root);
    void registerComponent(Component& c);

private:
    friend class GameObject;
    struct OwnedRoutine {
        std::weak_ptr<char> owner;
        Routine routine;
        bool stopped = false;
    };
    struct PendingDestroy {
        GameObject* object;
        double atTime;
    };
    void destroyNow(GameObject& object);
    GameObject& cloneTree(const GameObject& original, GameObject* parent,
                          std::vector<std::pair<const GameObject*, GameObject*>>& objectMap,
                          std::vector<std::pair<const Component*, Component*>>& componentMap);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<size_t> running_;         // the routines being resumed, innermost last
    std::vector<Component*> components_;  // in creation order: the order of callbacks
    std::deque<OwnedRoutine> routines_;
    std::vector<PendingDestroy> pendingDestroy_;
    bool anyDestroyed_ = false;
};

}  // namespace mc
