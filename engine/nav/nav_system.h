#pragma once
// NavSystem: the navigation mesh and crowd of the current scene. The mesh is baked from the
// scene's static solid BoxColliders (no Rigidbody, not triggers, active when the scene loads)
// as the scene loads; the build time goes to the log. Each fixed step it hands new
// destinations, speeds and switches to the crowd, steps it and puts each agent's object where
// its agent walked.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace mc {

class NavMeshAgent;

class NavSystem : public EngineSystem {
public:
    const char* profileName() const override { return "navigation"; }
    NavSystem();
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    void sceneLoaded(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void fixedStep(Scene& scene, float stepSeconds) override;

    // Empty when the scene has no walkable static geometry (the log says why).
    const NavMesh* mesh() const { return mesh_.get(); }
    NavCrowd* crowd() { return crowd_.get(); }
    float lastBuildMilliseconds() const { return buildMilliseconds_; }
    void adopt(NavMeshAgent& agent);

    // The boxes a scene's mesh is baked from; `owners`, when given, gets the object of each.
    static std::vector<NavBox> staticBoxes(Scene& scene, std::vector<GameObject*>* owners = nullptr);
    static NavSystem* active();

private:
    void place(NavMeshAgent& agent);

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<NavAgentId> ids_;  // of agents_, to remove those whose object went
    float buildMilliseconds_ = 0.0f;
};

}  // namespace mc
