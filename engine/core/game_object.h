#pragma once
// GameObject: a named, tagged node of the scene with a transform, children and components.
// The scene owns objects; an object owns its components. Destruction is deferred to the end of
// the frame (Scene::destroy), so pointers taken during a frame stay valid for that frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mc {

class Component;
class GameObject;
class Scene;
template <class T>
T* componentAs(Component* c);  // component.h

class Transform {
public:
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    Mat4 localToWorld() const;
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    Vec3 localEulerDegrees() const { return localRotation.toEulerDegrees(); }
    void setLocalEulerDegrees(Vec3 e) { localRotation = Quat::fromEulerDegrees(e); }

    GameObject& gameObject() const { return *owner_; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

class GameObject : public Trackable {
public:
    std::string name;
    std::string tag = "Untagged";
    Transform transform;

    explicit GameObject(std::string objectName);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching an object off ends the life of its components' callbacks at once (onDisable);
    // switching it on makes them live again (onEnable, and start the next frame if never started).
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* newParent);
    // "Body/Head": a path relative to this object; nullptr if no such child.
    GameObject* findChild(const std::string& relativePath) const;
    std::string path() const;  // from the scene root, as scene files name it

    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    Component* componentByType(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    void refreshActiveInHierarchy();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
};

}  // namespace mc
