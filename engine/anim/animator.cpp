/*
 * Turns the declared name lists into one indexed parameter table on first use, lets game code
 * write values and trigger marks into it, and moves the joined tracks from it in update. Tracks
 * join through addTrack and keep the index they are given, so the table must not be reordered or
 * shortened once built. Marks are handed out before the tracks advance, so a trigger starts its
 * motion in the same update that takes it.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/pose_track.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace mc {

const char* parameterKindName(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Bool:
            return "bool";
        case ParameterKind::Float:
            return "float";
        case ParameterKind::Trigger:
            return "trigger";
    }
    return "?";
}

void Animator::describe(Schema<Animator>& s) {
    s.field("bools", &Animator::bools)
        .field("floats", &Animator::floats)
        .field("triggers", &Animator::triggers)
        .handler("SetTrigger", &Animator::SetTrigger)
        .handler("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator(const Animator& other)
    : Component(other), bools(other.bools), floats(other.floats), triggers(other.triggers) {}

std::string Animator::describeSelf() const { return "Animator on '" + gameObject().path() + "'"; }

void Animator::ensureParameters() const {
    if (built_) return;
    built_ = true;
    auto declare = [this](const std::vector<std::string>& names, ParameterKind kind) {
        for (const std::string& n : names) {
            auto same = [&n](const Parameter& p) { return p.name == n; };
            if (n.empty() || std::any_of(parameters_.begin(), parameters_.end(), same)) {
                // Bad content: the first declaration wins, so the scene still plays.
                log::error(describeSelf() + ": parameter '" + n + "' is " + (n.empty() ? "unnamed" : "declared twice"));
                continue;
            }
            parameters_.push_back({n, kind});
        }
    };
    // The order decides who gets a name that is in two lists: with "Open" in both bools and
    // triggers it stays a bool, and SetTrigger("Open") then only warns.
    declare(bools, ParameterKind::Bool);
    declare(floats, ParameterKind::Float);
    declare(triggers, ParameterKind::Trigger);
}

// Names are unique in the table, so the first entry with the name settles the result. The returned
// pointer stays good because the table does not grow after it is built. warned_ holds the name
// alone, so a name already warned about as one kind stays quiet when asked for as another.
Animator::Parameter* Animator::find(const std::string& name, ParameterKind kind) const {
    ensureParameters();
    for (Parameter& p : parameters_) {
        if (p.name != name) continue;
        if (p.kind == kind) return &p;
        if (warned_.insert(name).second)
            log::warning(describeSelf() + ": '" + name + "' is a " + parameterKindName(p.kind) + " parameter, not a " +
                         parameterKindName(kind));
        return nullptr;
    }
    if (warned_.insert(name).second)
        log::warning(describeSelf() + ": no " + parameterKindName(kind) + " parameter '" + name + "'");
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = find(name, ParameterKind::Bool)) p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = find(name, ParameterKind::Bool);
    return p && p->value != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = find(name, ParameterKind::Float)) p->value = value;
}

float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = find(name, ParameterKind::Float);
    return p ? p->value : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    // A mark, not a count: setting it twice before an update gives one play.
    if (Parameter* p = find(name, ParameterKind::Trigger)) p->pending = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = find(name, ParameterKind::Trigger)) p->pending = false;
}

bool Animator::hasParameter(const std::string& name) const {
    ensureParameters();
    return std::any_of(parameters_.begin(), parameters_.end(), [&name](const Parameter& p) { return p.name == name; });
}

int Animator::addTrack(PoseTrack& track, ParameterKind kind, const std::string& name) {
    ensureParameters();
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name != name || parameters_[i].kind != kind) continue;
        tracks_.emplace_back(&track);
        return static_cast<int>(i);
    }
    return -1;
}

void Animator::update() {
    ensureParameters();
    // Empty references must go before the loops below, which dereference each entry unchecked.
    std::erase_if(tracks_, [](const Ref<PoseTrack>& t) { return !t; });
    for (size_t i = 0; i < parameters_.size(); ++i) {
        Parameter& p = parameters_[i];
        if (p.kind != ParameterKind::Trigger || !p.pending) continue;
        // Cleared whether or not a live track takes it, so a trigger set while its tracks are not
        // live is dropped instead of playing late.
        p.pending = false;
        for (const Ref<PoseTrack>& t : tracks_)
            if (t->parameterIndex_ == static_cast<int>(i) && t->isLive()) t->playTrigger();
    }
    for (const Ref<PoseTrack>& t : tracks_)
        if (t->isLive()) t->advance(Time::deltaTime, *this);
}

}  // namespace mc
