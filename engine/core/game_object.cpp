/*
 * Works out world transforms by walking up the parents on each call, and keeps the object tree,
 * its active flags and its component lists in step with the scene. Nothing in a transform is
 * cached, so a moved parent shows at once in its children. The active state is cached instead, so
 * changes to it or to the parent refresh the whole subtree before the scene is told.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace mc {

Vec3 Transform::position() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? p->transform.localToWorld().transformPoint(localPosition) : localPosition;
}

Quat Transform::rotation() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? (p->transform.rotation() * localRotation).normalized() : localRotation;
}

// Rotations between the levels are left out, so the result is approximate under a rotated parent
// with uneven scale.
Vec3 Transform::lossyScale() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? scale(p->transform.lossyScale(), localScale) : localScale;
}

void Transform::setPosition(Vec3 world) {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    localPosition = p ? p->transform.localToWorld().inverse().transformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    // The conjugate undoes the parent's rotation only for unit quaternions. With the parent at 90
    // degrees about Y and a world turn of 120, the local turn is 30.
    localRotation = p ? (p->transform.rotation().conjugate() * world).normalized() : world;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition, localRotation, localScale);
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? p->transform.localToWorld() * local : local;
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) { transform.owner_ = this; }

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
    if (scene_) scene_->announceLiveChanges(*this);
}

void GameObject::refreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children, as the
    // recursion does.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto* child : children_) child->refreshActiveInHierarchy();
}

// The local transform is left alone, so the object's world position changes with its new parent.
void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_) assert(p != this && "an object cannot be its own ancestor");
    auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
    // Must run while parent_ still names the old parent, whose list is the one being edited.
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = newParent;
    (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
    refreshActiveInHierarchy();
    if (scene_) scene_->announceLiveChanges(*this);
}

// For "Body/Head" it finds Body among the children, then Head among Body's. The first undestroyed
// match is followed with no turning back, so a later sibling of the same name is not searched. An
// empty part matches only a child with an empty name.
GameObject* GameObject::findChild(const std::string& relativePath) const {
    const GameObject* at = this;
    size_t begin = 0;
    while (at && begin <= relativePath.size()) {
        size_t end = relativePath.find('/', begin);
        std::string part = relativePath.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const GameObject* next = nullptr;
        for (auto* c : at->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c;
                break;
            }
        at = next;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

Component& GameObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Set before the scene hears of the component, so componentAs can already use its table there.
    component->classNumber_ = componentClassNumber(typeid(*component));
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (scene_) scene_->registerComponent(ref);
    return ref;
}

// Compares the exact type name, so a derived component is not found by its base's name, unlike
// with getComponent.
Component* GameObject::componentByType(const std::string& typeName) const {
    for (auto& c : components_)
        if (typeName == c->typeName()) return c.get();
    return nullptr;
}

}  // namespace mc
