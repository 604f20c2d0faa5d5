#pragma once
// PrefMirror: the owner of some stored values. It loads its fields from the preference store when
// its scene starts and, while switched on, writes every field back on every frame (in update, or
// in lateUpdate for the owners that write late). Switching a mirror off and on is how the game
// decides when progress is committed; it never loads twice in one scene visit.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class PrefMirror : public Component {
public:
    void start() override;
    void update() override;
    void lateUpdate() override;

    // Writes every field under its key now (the frame's write, also used by tests).
    void writeBack();

protected:
    struct Binding {
        const char* key;
        int32_t* intField = nullptr;
        float* floatField = nullptr;
        int32_t intDefault = 0;
        float floatDefault = 0.0f;
    };
    static Binding stored(const char* key, int32_t& field, int32_t defaultValue) {
        return {key, &field, nullptr, defaultValue, 0.0f};
    }
    static Binding stored(const char* key, float& field, float defaultValue) {
        return {key, nullptr, &field, 0, defaultValue};
    }

    // The owner's keys; asked once per scene visit, when the mirror loads.
    virtual std::vector<Binding> bindings() = 0;
    virtual bool writesLate() const { return false; }
    // True when the scene asks for every stored key to be deleted before loading.
    virtual bool wipesOnLoad() const { return false; }
    virtual void afterLoad() {}

private:
    std::vector<Binding> bindings_;
};

}  // namespace mc
