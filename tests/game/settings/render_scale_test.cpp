#include "game/settings/render_scale.h"

#include <gtest/gtest.h>

namespace mc {
namespace {

TEST(RenderScaleSetting, TheStoredPercentReachesTheAppClampedAndAChoiceIsStored) {
    struct Case {
        bool stored;
        int32_t value;
        int applied;
    };
    // Nothing stored: full resolution; 0: dynamic; out of range: the nearest end of 50..100.
    for (Case c : {Case{false, 0, 100}, Case{true, 0, AppServices::kDynamicRenderScale}, Case{true, 75, 75},
                   Case{true, 20, 50}, Case{true, 130, 100}, Case{true, -4, 50}}) {
        SCOPED_TRACE(c.value);
        auto store = makeMemoryPrefStore();
        if (c.stored) store->setInt(kRenderScaleKey, c.value);
        HeadlessAppServices app;
        applyStoredRenderScale(*store, app);
        EXPECT_EQ(app.renderScalePercent(), c.applied);
    }
    auto store = makeMemoryPrefStore();
    HeadlessAppServices app;
    chooseRenderScale(*store, app, 60);
    EXPECT_EQ(app.renderScalePercent(), 60);
    EXPECT_EQ(store->getInt(kRenderScaleKey, -1), 60);
    chooseRenderScale(*store, app, 140);
    EXPECT_EQ(store->getInt(kRenderScaleKey, -1), 100);  // what the app took, not what was asked
}

}  // namespace
}  // namespace mc
