/*
 * Checks which shadow maps a schedule asks to have redrawn and which layer each light gets. Each
 * test feeds one schedule a run of plan() calls with rising frame numbers, and what a call returns
 * depends on the calls before it, so the steps cannot be reordered or run alone.
 */
#include "engine/render/shadow_schedule.h"

#include <gtest/gtest.h>

namespace mc {
namespace {

ShadowRequest request(std::uint32_t id, float x = 0.0f, std::uint64_t content = 1) {
    ShadowRequest r;
    r.lightId = id;
    r.viewProjection = Mat4::trs({x, 4.0f, 0.0f}, Quat{}, {1, 1, 1});
    r.contentSignature = content;
    return r;
}

TEST(ShadowSchedule, AMapIsDrawnAgainOnlyWhenTheLightOrWhatItSeesMovedOrItGrewOld) {
    ShadowSchedule schedule(4, 10);
    struct Step {
        const char* what;
        ShadowRequest request;
        long long frame;
        bool draw;
    };
    // The last draw before the end is at frame 7: at frame 16 the map is nine frames old and is
    // kept, at 17 it reaches the limit of ten.
    const Step steps[] = {
        {"first sight", request(7), 1, true},
        {"nothing moved", request(7), 2, false},
        {"still nothing", request(7), 5, false},
        {"the light moved", request(7, 0.5f), 6, true},
        {"a caster moved", request(7, 0.5f, 2), 7, true},
        {"nothing since", request(7, 0.5f, 2), 16, false},
        {"ten frames old", request(7, 0.5f, 2), 17, true},
    };
    for (const Step& s : steps) {
        std::vector<ShadowPlan> plan = schedule.plan({s.request}, s.frame);
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0].layer, 0) << s.what;
        EXPECT_EQ(plan[0].draw, s.draw) << s.what;
    }
    schedule.invalidate();
    EXPECT_TRUE(schedule.plan({request(7, 0.5f, 2)}, 18)[0].draw) << "after invalidate";
}

TEST(ShadowSchedule, LightsKeepTheirLayersAndThoseBeyondTheLayersGetNone) {
    ShadowSchedule schedule(2, 60);
    auto first = schedule.plan({request(1), request(2), request(3)}, 1);
    EXPECT_EQ(first[0].layer, 0);
    EXPECT_EQ(first[1].layer, 1);
    EXPECT_EQ(first[2].layer, -1);
    EXPECT_FALSE(first[2].draw);
    // Light 1 goes, 3 comes: 2 keeps its layer (and its map), 3 takes the freed one and draws.
    auto second = schedule.plan({request(3), request(2)}, 2);
    // Plans follow the order of the requests, not of the layers: index 0 is light 3 here, on the
    // layer light 1 held.
    EXPECT_EQ(second[0].layer, 0);
    EXPECT_TRUE(second[0].draw);
    EXPECT_EQ(second[1].layer, 1);
    EXPECT_FALSE(second[1].draw);
}

}  // namespace
}  // namespace mc
