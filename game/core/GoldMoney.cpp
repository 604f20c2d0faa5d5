#include "game/core/GoldMoney.h"

namespace mc {

void GoldMoney::describe(Schema<GoldMoney>& s) {
    s.field("Gold", &GoldMoney::Gold)
     .field("Money", &GoldMoney::Money);
}

std::vector<PrefMirror::Binding> GoldMoney::bindings() {
    return {
            stored("gold", Gold, 10000),
            stored("money", Money, 5000000),
    };
}

}  // namespace mc
