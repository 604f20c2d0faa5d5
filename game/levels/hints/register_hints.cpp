/*
 * Hands the hint script classes to the one shared Registry, a single add call for each class. A
 * new script needs both its header and its own add line here, because this function registers
 * nothing that is not listed in it.
 */
#include "game/levels/hints/register_hints.h"

#include "game/levels/hints/SoruApertment.h"
#include "game/levels/hints/SoruBodrum.h"
#include "game/levels/hints/SoruCity1.h"
#include "game/levels/hints/SoruCity2.h"
#include "game/levels/hints/SoruEv.h"
#include "game/levels/hints/SoruHospital1.h"
#include "game/levels/hints/SoruLab.h"
#include "game/levels/hints/SoruLabCorridor.h"
#include "game/levels/hints/SoruOkulGiris.h"
#include "game/levels/hints/SoruOkulUstkat.h"
#include "game/levels/hints/SoruSewer.h"

namespace mc {

void registerHintComponents() {
    Registry& r = Registry::instance();
    r.add<SoruEv>();
    r.add<SoruCity1>();
    r.add<SoruApertment>();
    r.add<SoruBodrum>();
    r.add<SoruCity2>();
    r.add<SoruSewer>();
    r.add<SoruLabCorridor>();
    r.add<SoruLab>();
    r.add<SoruHospital1>();
    r.add<SoruOkulGiris>();
    r.add<SoruOkulUstkat>();
}

}  // namespace mc
