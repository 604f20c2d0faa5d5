/*
 * Bakes the static boxes of a loaded scene into a navigation mesh and moves the scene's agents
 * over it. At load the agents are gathered, the mesh is baked, a crowd is built on the mesh and
 * each agent is adopted into it. Each fixed step then passes changes made by game code to the
 * crowd, steps it, and copies the resulting positions back to the objects. agents_ and ids_ run in
 * parallel, so an index must mean the same agent in both. Without a crowd, stepping and adopting
 * do nothing.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/physics_components.h"

namespace mc {
namespace {

NavSystem* gActive = nullptr;

// Room for agents made after the load (instantiated mutants) besides those the scene has.
constexpr int kSpareAgents = 32;

}  // namespace

NavSystem::NavSystem() = default;

NavSystem::~NavSystem() {
    // Another system may have loaded a scene since, so only the pointer to this one is cleared.
    if (gActive == this) gActive = nullptr;
}

NavSystem* NavSystem::active() { return gActive; }

std::vector<NavBox> NavSystem::staticBoxes(Scene& scene, std::vector<GameObject*>* owners) {
    std::vector<NavBox> boxes;
    scene.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components()) {
            auto* box = componentAs<BoxCollider>(c.get());
            if (!box || !box->enabled() || box->isTrigger || box->attachedRigidbody()) continue;
            Vec3 s = o.transform.lossyScale();
            Quat r = o.transform.rotation();
            // The collider's centre is local, so it is scaled, rotated and then moved. Half
            // extents take the absolute scale: size 2 under scale -3 gives 3, not -3, while a
            // centre at 1 still mirrors to -3.
            boxes.push_back({o.transform.position() + r.rotate(scale(box->center, s)),
                             scale(box->size * 0.5f, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}), r});
            // Pushed together with the box, so that badBox from the bake indexes both lists.
            if (owners) owners->push_back(&o);
        }
    });
    return boxes;
}

void NavSystem::sceneLoaded(Scene& scene) {
    gActive = this;
    agents_.clear();
    ids_.clear();
    // The crowd was built on the mesh, so it goes first.
    crowd_.reset();
    mesh_.reset();
    buildMilliseconds_ = 0.0f;

    std::vector<NavMeshAgent*> found;
    scene.forEachObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (auto* a = componentAs<NavMeshAgent>(c.get())) found.push_back(a);
    });
    std::vector<GameObject*> owners;
    std::vector<NavBox> boxes = staticBoxes(scene, &owners);
    if (boxes.empty()) return;  // a menu or a UI scene: nothing to walk on
    NavBuildResult built = NavMesh::build(boxes, NavBuildSettings{});
    if (!built.mesh) {
        std::string blame = built.badBox >= 0 && built.badBox < static_cast<int>(owners.size())
                                ? " (object '" + owners[static_cast<size_t>(built.badBox)]->path() + "')"
                                : "";
        log::error("navigation: scene " + scene.name() + " has no navigation mesh: " + built.error + blame);
        return;
    }
    buildMilliseconds_ = built.buildMilliseconds;
    log::info("navigation: scene " + scene.name() + " baked from " + std::to_string(boxes.size()) + " boxes in " +
              std::to_string(built.buildMilliseconds) + " ms");
    mesh_ = std::move(built.mesh);
    // Agents switched off are in found too, so they have room from the start: 5 found give a
    // capacity of 37.
    crowd_ = std::make_unique<NavCrowd>(*mesh_, static_cast<int>(found.size()) + kSpareAgents);
    if (!crowd_->ok()) {
        crowd_.reset();
        return;
    }
    for (NavMeshAgent* a : found) adopt(*a);
}

void NavSystem::sceneUnloading(Scene&) {
    agents_.clear();
    ids_.clear();
    crowd_.reset();
    mesh_.reset();
}

void NavSystem::adopt(NavMeshAgent& agent) {
    // An agent that found no place on the mesh was never listed, so adopting it again makes a
    // fresh attempt.
    if (!crowd_ ||
        std::any_of(agents_.begin(), agents_.end(), [&](const Ref<NavMeshAgent>& r) { return r.get() == &agent; }))
        return;
    Vec3 feet = agent.transform().position() - Vec3{0.0f, agent.originAboveFeet(), 0.0f};
    agent.id_ = crowd_->addAgent(feet, agent.radius, agent.height, agent.speed);
    agent.speedInCrowd_ = agent.speed;
    agent.stoppedInCrowd_ = false;
    agent.lastPlaced_ = agent.transform().position();
    if (!agent.id_.valid()) {
        log::warning("navigation: " + agent.gameObject().path() + " stands off the navigation mesh and will not walk");
        return;
    }
    if (!agent.isLive()) crowd_->setEnabled(agent.id_, false);
    agents_.emplace_back(&agent);
    ids_.push_back(agent.id_);
}

void NavSystem::place(NavMeshAgent& a) {
    std::optional<Vec3> feet = crowd_->position(a.id_);
    if (!feet) return;
    Vec3 at = *feet + Vec3{0.0f, a.originAboveFeet(), 0.0f};
    a.transform().setPosition(at);
    // Read back from the transform instead of copying at, so that rounding in the transform is not
    // taken for a teleport in the next step.
    a.lastPlaced_ = a.transform().position();
}

void NavSystem::fixedStep(Scene&, float stepSeconds) {
    if (!crowd_) return;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i].get();
        if (!a) {
            // The agent is gone and cannot be asked for its id, which is why ids_ exists. The pair
            // is dropped below, so the removal happens once.
            crowd_->removeAgent(ids_[i]);
            continue;
        }
        bool live = a->isLive();
        if (crowd_->enabled(a->id_) != live) crowd_->setEnabled(a->id_, live);
        // A new speed or destination stays pending until the agent is live again.
        if (!live) continue;
        // Game code put the object somewhere else (a spawn): the agent goes there at once.
        if (distance(a->transform().position(), a->lastPlaced_) > 1e-4f)
            crowd_->warp(a->id_, a->transform().position() - Vec3{0.0f, a->originAboveFeet(), 0.0f});
        if (a->speed != a->speedInCrowd_) {
            crowd_->setSpeed(a->id_, a->speed);
            a->speedInCrowd_ = a->speed;
        }
        // With a stopping distance of 1.5, an agent with 1.4 left has arrived. A stopping distance
        // of 0 never triggers this.
        if (a->hasDestination_ && !a->arrived_ && a->stoppingDistance > 0.0f &&
            a->remainingDistance() <= a->stoppingDistance) {
            a->arrived_ = true;
            crowd_->stop(a->id_);
            a->stoppedInCrowd_ = true;
        }
        bool wantStopped = a->isStopped || a->arrived_ || !a->hasDestination_;
        if (wantStopped && !a->stoppedInCrowd_) {
            crowd_->stop(a->id_);
            a->stoppedInCrowd_ = true;
        } else if (!wantStopped && (a->stoppedInCrowd_ || a->destinationDirty_)) {
            if (!crowd_->setDestination(a->id_, a->destination_))
                log::warning("navigation: " + a->gameObject().path() + " has no walkable ground near its destination");
            a->stoppedInCrowd_ = false;
        }
        // Cleared even for a stopped agent, because leaving the stop sends the destination anyway.
        // A destination that failed is not retried, or warned about, every step.
        a->destinationDirty_ = false;
    }
    std::vector<Ref<NavMeshAgent>> keep;
    std::vector<NavAgentId> keepIds;
    for (size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]) {
            keep.push_back(agents_[i]);
            keepIds.push_back(ids_[i]);
        }
    agents_.swap(keep);
    ids_.swap(keepIds);

    crowd_->update(stepSeconds);
    for (auto& ref : agents_)
        if (NavMeshAgent* a = ref.get(); a && a->isLive()) place(*a);
}

}  // namespace mc
