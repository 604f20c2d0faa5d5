#pragma once
// Re-applies or enlarges the render resolution, always from the display's own size.
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class resulation : public Component {
    MC_COMPONENT(resulation)
public:
    void cozuVoid();
    void ArtiVoid();
};

}  // namespace mc
