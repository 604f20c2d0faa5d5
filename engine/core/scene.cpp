/*
 * Keeps a scene's objects alive, calls their components' callbacks and resumes their routines, one
 * phase per call. Callbacks may create objects, start routines or ask for destruction in the
 * middle of a phase, so the object and component lists only grow until removeDestroyed sweeps
 * them. A component passes through awake, onEnable and start in runStarts before its first update.
 * Copying a tree clones it first, then redirects references with maps from originals to copies.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace mc {

Scene::Scene(std::string sceneName) : name_(std::move(sceneName)) {}

Scene::~Scene() {
    // Routines first: their frames may refer to components that go next.
    routines_.clear();
    // Handles expire across the whole scene before the first object is freed. No onDisable or
    // onDestroy is called from here.
    for (auto& o : objects_)
        for (auto& c : o->components_) c->expireHandles();
    for (auto& o : objects_) o->expireHandles();
}

GameObject& Scene::createObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(name));
    GameObject& o = *objects_.back();
    o.scene_ = this;
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&o);
    o.refreshActiveInHierarchy();
    return o;
}

void Scene::registerComponent(Component& c) { components_.push_back(&c); }

// Splits off the first name and leaves the rest to findChild: "Canvas/Menu" takes a root Canvas,
// then looks for Menu below it. Roots may share a name; when one lacks the rest of the path, the
// next is tried.
GameObject* Scene::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto* r : roots_) {
        if (r->destroyed_ || r->name != first) continue;
        if (slash == std::string::npos) return r;
        if (GameObject* hit = r->findChild(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

void Scene::announceLiveChanges(GameObject& root) {
    for (auto& c : root.components_) {
        if (!c->awoken_) continue;  // its first activation is announced by runStarts
        bool live = c->isLive();
        if (live != c->wasLive_) {
            // Recorded before the callback, so a callback that leads back here does not get the
            // same change announced twice.
            c->wasLive_ = live;
            live ? c->onEnable() : c->onDisable();
        }
    }
    for (auto* child : root.children_) announceLiveChanges(*child);
}

void Scene::runFixedUpdate() {
    // The count is taken once, so components created by these callbacks wait for a later pass.
    // Indexing stays valid when the list grows and moves.
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isLive()) c->fixedUpdate();
    }
}

// Works in two passes, so each awake and onEnable of this batch comes before the batch's first
// start. A component that goes inactive in between keeps started_ false and is tried again in a
// later frame, without a second awake.
void Scene::runStarts() {
    std::vector<Component*> starting;
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ || !c->isLive()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        // Checked afresh because awake may have switched the component off, or set off
        // announceLiveChanges, which then has already called onEnable.
        if (!c->wasLive_ && c->isLive()) {
            c->wasLive_ = true;
            c->onEnable();
        }
        starting.push_back(c);
    }
    for (Component* c : starting) {
        if (c->started_ || !c->isLive()) continue;
        c->started_ = true;
        c->start();
    }
}

void Scene::runUpdate() {
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isLive()) c->update();
    }
}

void Scene::runLateUpdate() {
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isLive()) c->lateUpdate();
    }
}

void Scene::addRoutine(Component& owner, Routine routine) {
    routines_.push_back({owner.lifeToken(), std::move(routine)});
    // Runs at once up to its first wait. The deque keeps element addresses stable while the
    // routine starts others.
    running_.push_back(routines_.size() - 1);
    routines_.back().routine.tick();
    running_.pop_back();
}

void Scene::runRoutines() {
    // The size is read anew each time, so routines added by a resumed one are visited in this same
    // pass. Entries are erased only after the loop, because running_ holds indices that erasing
    // would shift.
    for (size_t i = 0; i < routines_.size(); ++i) {
        OwnedRoutine& r = routines_[i];
        if (r.stopped || r.owner.expired() || r.routine.done()) continue;
        running_.push_back(i);
        routines_[i].routine.tick();
        running_.pop_back();
    }
    std::erase_if(routines_, [](const OwnedRoutine& r) { return r.stopped || r.owner.expired() || r.routine.done(); });
}

void Scene::stopRoutines(const Component& owner) {
    std::shared_ptr<char> token = owner.lifeToken().lock();
    if (!token) return;
    for (size_t i = 0; i < routines_.size(); ++i) {
        OwnedRoutine& r = routines_[i];
        if (r.owner.lock() != token) continue;
        // The flag keeps runRoutines from resuming the routine and marks its entry for the sweep
        // there.
        r.stopped = true;
        // The one resuming now cannot be destroyed under itself: it ends at its next wait.
        if (std::find(running_.begin(), running_.end(), i) == running_.end()) r.routine = Routine();
    }
}

void Scene::destroy(GameObject& object, float delaySeconds) {
    // A negative delay counts as 0. Asked at time 10 with a delay of 0.5, the object goes in the
    // first removeDestroyed at 10.5 or later.
    pendingDestroy_.push_back({&object, Time::time + std::max(0.0f, delaySeconds)});
}

void Scene::removeDestroyed() {
    if (pendingDestroy_.empty()) return;
    std::vector<GameObject*> due;
    // Due objects move to a list of their own first, since onDisable and onDestroy may call
    // destroy() and grow pendingDestroy_.
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
        if (p.atTime > Time::time + 1e-9) return false;
        due.push_back(p.object);
        return true;
    });
    if (due.empty()) return;
    // An object can be due twice, or go with a parent earlier in the list; the flag keeps its
    // callbacks from running again.
    for (GameObject* o : due)
        if (!o->destroyed_) destroyNow(*o);
    // Drop pending entries whose object went with a destroyed parent.
    std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return p.object->destroyed_; });
    // These sweeps read destroyed_ through raw pointers, so objects_, which frees the objects,
    // comes last.
    std::erase_if(components_, [](Component* c) { return c->object_->destroyed_; });
    std::erase_if(routines_, [](const OwnedRoutine& r) { return r.owner.expired(); });
    std::erase_if(roots_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// Children go before their parent. A component gets onDisable only if it was live and onDestroy
// only if it had awoken, and its handles expire after both. The object is merely marked here;
// removeDestroyed frees it.
void Scene::destroyNow(GameObject& object) {
    std::vector<GameObject*> children = object.children_;  // each child leaves the list as it goes
    for (auto* child : children) destroyNow(*child);
    for (auto& c : object.components_) {
        if (c->wasLive_) {
            c->wasLive_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        c->expireHandles();
    }
    object.destroyed_ = true;
    object.expireHandles();
    if (object.parent_ && !object.parent_->destroyed_) {
        auto& siblings = object.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    }
}

GameObject& Scene::cloneTree(const GameObject& original, GameObject* parent,
                             std::vector<std::pair<const GameObject*, GameObject*>>& objectMap,
                             std::vector<std::pair<const Component*, Component*>>& componentMap) {
    GameObject& copy = createObject(original.name, parent);
    copy.tag = original.tag;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    copy.activeSelf_ = original.activeSelf_;
    // createObject worked this out before activeSelf_ was copied, so it is done again.
    copy.refreshActiveInHierarchy();
    objectMap.emplace_back(&original, &copy);
    for (auto& c : original.components_) {
        const TypeInfo& info = Registry::instance().of(*c);
        assert(info.clone && "component type cannot be copied");
        Component& cc = copy.attach(info.clone(*c));
        componentMap.emplace_back(c.get(), &cc);
    }
    for (auto* child : original.children_)
        if (!child->destroyed_) cloneTree(*child, &copy, objectMap, componentMap);
    return copy;
}

namespace {
template <class Map, class K>
auto lookup(const Map& map, const K* key) -> decltype(map.front().second) {
    for (auto& [from, to] : map)
        if (from == key) return to;
    return nullptr;
}

// Redirects one field of a copied component. A target inside the copied tree is swapped for its
// copy; one outside it, such as a camera shared by several panels, is left as it is. Arrays
// recurse element by element.
void remapField(const FieldType& type, void* address,
                const std::vector<std::pair<const GameObject*, GameObject*>>& objects,
                const std::vector<std::pair<const Component*, Component*>>& components) {
    switch (type.kind) {
        case FieldKind::ObjectRef: {
            auto* ref = static_cast<Ref<GameObject>*>(address);
            if (GameObject* to = lookup(objects, ref->get())) ref->reset(to);
            break;
        }
        case FieldKind::ComponentRef: {
            if (Component* to = lookup(components, type.getComponent(address))) type.setComponent(address, to);
            break;
        }
        case FieldKind::Handler: {
            auto* call = static_cast<HandlerCall*>(address);
            if (Component* to = lookup(components, call->target.get())) call->target.reset(to);
            break;
        }
        case FieldKind::Array:
            for (size_t i = 0, n = type.arraySize(address); i < n; ++i)
                remapField(*type.element, type.arrayAt(address, i), objects, components);
            break;
        default:
            break;
    }
}
}  // namespace

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
    std::vector<std::pair<const GameObject*, GameObject*>> objectMap;
    std::vector<std::pair<const Component*, Component*>> componentMap;
    GameObject& copy = cloneTree(original, parent ? parent : original.parent_, objectMap, componentMap);
    // References are redirected only once the whole tree is cloned, because a field may point to
    // an object or component copied later than its owner.
    for (auto& [from, to] : componentMap) {
        const TypeInfo& info = Registry::instance().of(*to);
        for (const FieldInfo& f : info.fields) remapField(*f.type, f.address(*to), objectMap, componentMap);
    }
    return copy;
}

}  // namespace mc
