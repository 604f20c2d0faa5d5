/*
 * Recorder writes its label and the callback's name to one shared list, so tests can compare the
 * exact order of lifecycle calls.
 */
#pragma once
// Small components for the core tests: they record what happened to them.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc::test {

// The static inside an inline function is one list for every source file that includes this
// header, and it outlives each test, so fixtures clear it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public Component {
    MC_COMPONENT(Recorder)
public:
    std::string label = "r";
    int32_t count = 0;
    Ref<GameObject> target;
    Ref<Recorder> peer;
    void awake() override { journal().push_back(label + ".awake"); }
    void start() override { journal().push_back(label + ".start"); }
    void update() override { journal().push_back(label + ".update"); }
    void lateUpdate() override { journal().push_back(label + ".late"); }
    void fixedUpdate() override { journal().push_back(label + ".fixed"); }
    void onEnable() override { journal().push_back(label + ".enable"); }
    void onDisable() override { journal().push_back(label + ".disable"); }
    void onDestroy() override { journal().push_back(label + ".destroy"); }
    void Bump() { ++count; }
};

// Tests look members up by these strings, so renaming a string breaks them even when the member
// keeps its name.
inline void Recorder::describe(Schema<Recorder>& s) {
    s.field("label", &Recorder::label)
        .field("count", &Recorder::count)
        .field("target", &Recorder::target)
        .field("peer", &Recorder::peer)
        .handler("Bump", &Recorder::Bump);
}

}  // namespace mc::test
