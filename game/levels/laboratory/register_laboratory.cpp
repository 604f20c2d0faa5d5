/*
 * Enters the component types of the corridor and the laboratory in the one shared Registry. A new
 * component of this area needs its header included here and an add line of its own.
 */
#include "game/levels/laboratory/register_laboratory.h"

#include "engine/core/reflection.h"
#include "game/levels/laboratory/ChessPieceView.h"
#include "game/levels/laboratory/LabPasswordPanelontrol.h"
#include "game/levels/laboratory/LevelLab.h"
#include "game/levels/laboratory/LevelLabCorridor.h"
#include "game/levels/laboratory/LevelLabCorridor1.h"
#include "game/levels/laboratory/LevelLabCorridorChess.h"
#include "game/levels/laboratory/LightLabControl.h"
#include "game/levels/laboratory/LightLabCorridorConrtol.h"
#include "game/levels/laboratory/PositionLab.h"
#include "game/levels/laboratory/PositionLabCorridor.h"
#include "game/levels/laboratory/SoruLab.h"
#include "game/levels/laboratory/SoruLabCorridor.h"

namespace mc {

// Nothing here registers itself while the program loads: these types are added when this function
// is called.
void registerLaboratoryComponents() {
    Registry& r = Registry::instance();
    r.add<ChessPieceView>();
    r.add<LevelLabCorridor>();
    r.add<LevelLabCorridor1>();
    r.add<LevelLabCorridorChess>();
    r.add<LightLabCorridorConrtol>();
    r.add<PositionLabCorridor>();
    // The laboratory behind the bridge.
    r.add<LevelLab>();
    r.add<LightLabControl>();
    r.add<LabPasswordPanelontrol>();
    r.add<PositionLab>();
    // The corridor's hint panel is added in this group, apart from the corridor's other components
    // above.
    r.add<SoruLabCorridor>();
    r.add<SoruLab>();
}

}  // namespace mc
