#pragma once
// Animator: named parameters that game code sets and pose tracks follow.
//
// The scene declares the parameters by kind:
//   { "type": "Animator", "bools": ["Open"], "floats": ["Speed"], "triggers": ["Fire"] }
// Bools start false and floats 0. A trigger is a one-shot: SetTrigger marks it, and at the
// animator's next update every live PoseTrack on it starts playing and the mark is cleared
// (ResetTrigger before then takes it back). The declared lists are read the first time the
// animator is used; changing them later has no effect.
//
// A name the animator does not declare, or declares as another kind, is logged once per animator
// and name and otherwise ignored: a setter changes nothing, a getter returns false or 0.
//
// The animator moves its tracks in its own update by Time::deltaTime, so a paused game freezes
// them and slow motion slows them. A disabled animator keeps its parameters and holds its poses.
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class PoseTrack;

enum class ParameterKind { Bool, Float, Trigger };
const char* parameterKindName(ParameterKind kind);

class Animator : public Component {
    MC_COMPONENT(Animator)
public:
    std::vector<std::string> bools;
    std::vector<std::string> floats;
    std::vector<std::string> triggers;

    Animator() = default;
    // A copy (instantiate) declares the same parameters; values, tracks and warnings start afresh.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;

    // The names game code and scenes use.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool hasParameter(const std::string& name) const;

    void update() override;

private:
    friend class PoseTrack;
    struct Parameter {
        std::string name;
        ParameterKind kind;
        float value = 0.0f;    // bools as 0 or 1
        bool pending = false;  // a trigger set and not yet taken by the tracks
    };

    void ensureParameters() const;
    // The parameter of that name and kind; nullptr (and the one warning) otherwise.
    Parameter* find(const std::string& name, ParameterKind kind) const;
    // A track joins at its start; returns the index of its parameter, or -1 if the animator does
    // not declare it with that kind (the track reports that as bad content).
    int addTrack(PoseTrack& track, ParameterKind kind, const std::string& name);
    float valueAt(int index) const { return parameters_[static_cast<size_t>(index)].value; }
    std::string describeSelf() const;

    // Built from the declared lists on first use; mutable so that getters may build it.
    mutable std::vector<Parameter> parameters_;
    mutable bool built_ = false;
    mutable std::set<std::string> warned_;
    std::vector<Ref<PoseTrack>> tracks_;
};

}  // namespace mc
