// Ranks: the promotion check a scene start runs, the statistics display and the promotion panel,
// on a memory store, with the stored values written as a player's earlier runs left them.
#include <climits>

#include "engine/store/pref_store.h"
#include "engine/ui/ui_components.h"
#include "game/core/GoldMoney.h"
#include "game/core/RankArt.h"
#include "game/progression/RankScene.h"
#include "game/progression/RankUpPanel.h"
#include "game/progression/saturating.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Panel and RankUp start inactive, so what a test sees of them comes from the calls it makes. A
// "." in a component's field refers to the object the component sits on, which is why one Systems
// object can carry them together.
const char* kScene = R"({"objects": [
  {"name": "Systems", "components": [
    {"type": "DilNumber"}, {"type": "GoldMoney", "GoldText": "Panel/Gold", "MoneyText": "Panel/Money"},
    {"type": "RankArt", "GMS": "."},
    {"type": "RankScene", "RAS": ".", "ZombieKillText": "Panel/Z", "HeadKillKillText": "Panel/H", "CopZombieKillText": "Panel/P",
     "SoldierKillText": "Panel/S", "GrenadeKillText": "Panel/G", "RankText": "Panel/Rank", "StatisticsPanel": "Panel"},
    {"type": "RankUpPanel", "RAS": ".", "Panel": "RankUp", "TitleText": "RankUp/Title", "RewardText": "RankUp/Reward", "DNS": "."}]},
  {"name": "Panel", "active": false, "children": [
    {"name": "Z", "components": [{"type": "Text"}]}, {"name": "H", "components": [{"type": "Text"}]},
    {"name": "P", "components": [{"type": "Text"}]}, {"name": "S", "components": [{"type": "Text"}]},
    {"name": "G", "components": [{"type": "Text"}]}, {"name": "Rank", "components": [{"type": "Text"}]},
    {"name": "Gold", "components": [{"type": "Text"}]}, {"name": "Money", "components": [{"type": "Text"}]}]},
  {"name": "RankUp", "active": false, "children": [
    {"name": "Title", "components": [{"type": "Text"}]}, {"name": "Reward", "components": [{"type": "Text"}]}]}]})";

// The store is made once per test and outlives each startScene, so a second start inside one test
// meets the counts, targets and balances the first one left.
struct Ranks : GameFixture {
    void startScene() {
        load("Level", kScene);
        frames(10);  // 0.16 s: the check has run
    }
    // The path must name an object with a Text, as neither pointer is checked. It also reads
    // labels in a panel that is switched off.
    std::string label(const char* path) {
        GameObject* o = scene().find(path);
        return o->getComponent<Text>()->text;
    }
    // Counts that meet every target of the stored rank.
    void meetTargets() {
        // Copies each stored target into its count. Before a first start no target is stored, so
        // the fallbacks 10, 5 and 0 stand in, the same numbers the first start shows. The
        // comparison goes through std::string because two const char* would compare addresses, not
        // letters.
        for (auto [count, target] :
             {std::pair{"zk", "zkm"}, {"hk", "hkm"}, {"pk", "pkm"}, {"sk", "skm"}, {"gk", "gkm"}})
            store->setInt(count, store->getInt(target, target == std::string("zkm")   ? 10
                                                       : target == std::string("hkm") ? 5
                                                                                      : 0));
    }
};

TEST_F(Ranks, FirstStartShowsZeroAgainstTheFirstTargetsAndTheStartingBalances) {
    startScene();
    scene().find("Panel")->setActive(true);
    frames(1);
    EXPECT_EQ(label("Panel/Z"), "0 / 10");
    EXPECT_EQ(label("Panel/H"), "0 / 5");
    EXPECT_EQ(label("Panel/P"), "0 / 0");
    EXPECT_EQ(label("Panel/S"), "0 / 0");
    EXPECT_EQ(label("Panel/G"), "0 / 0");
    EXPECT_EQ(label("Panel/Rank"), "1");
    EXPECT_EQ(label("Panel/Gold"), "10000");
    EXPECT_EQ(label("Panel/Money"), "5000000");
    EXPECT_EQ(store->getInt("rank", 0), 1);
}

// Each promotion from a first start, one scene start each: money paid and the targets after it.
TEST_F(Ranks, EachSceneStartPromotesOnceAlongThePayoutTable) {
    // `from` is the rank before the promotion and `paid` the money it brings; the rest are the
    // targets stored after it.
    struct Row {
        int32_t from, paid, zkm, hkm, pkm, skm, gkm;
    };
    // The rows follow steady steps: kills rise by 11 and head shots by 8 per promotion, police by
    // 6 from rank 4, soldiers by 6 from rank 12 and grenades by 7 from rank 19. From rank 12 that
    // gives 10 + 12 * 11 = 142, 5 + 12 * 8 = 101, 9 * 6 = 54 and 6.
    const Row table[] = {
        {1, 15000, 21, 13, 0, 0, 0},     {2, 20000, 32, 21, 0, 0, 0},      {3, 25000, 43, 29, 0, 0, 0},
        {4, 25000, 54, 37, 6, 0, 0},     {5, 30000, 65, 45, 12, 0, 0},     {8, 40000, 98, 69, 30, 0, 0},
        {12, 50000, 142, 101, 54, 6, 0}, {19, 75000, 219, 157, 96, 48, 7}, {20, 75000, 230, 165, 102, 54, 14}};
    int32_t rank = 1;
    for (const Row& row : table) {
        // Ranks between two rows are climbed as well, with just the new rank and the gold checked:
        // after row 5 the loop passes 6 and 7 before it compares row 8. The rows must therefore
        // stay in rising order of `from`.
        while (rank <= row.from) {
            meetTargets();
            // Read before the start, which changes both. The fallbacks are the starting balances,
            // needed on the first pass when nothing is stored yet.
            int32_t money = store->getInt("money", 5000000), gold = store->getInt("gold", 10000);
            startScene();
            // An assertion that ends the test, because after one missed promotion `rank` would no
            // longer match the store and each later row would fail for the wrong reason.
            ASSERT_EQ(store->getInt("rank", 0), rank + 1);
            EXPECT_EQ(store->getInt("gold", 0), gold + 5);
            if (rank == row.from) {
                EXPECT_EQ(store->getInt("money", 0) - money, row.paid) << "from rank " << rank;
                EXPECT_EQ(store->getInt("zkm", 0), row.zkm) << "from rank " << rank;
                EXPECT_EQ(store->getInt("hkm", 0), row.hkm) << "from rank " << rank;
                EXPECT_EQ(store->getInt("pkm", 0), row.pkm) << "from rank " << rank;
                EXPECT_EQ(store->getInt("skm", 0), row.skm) << "from rank " << rank;
                EXPECT_EQ(store->getInt("gkm", 0), row.gkm) << "from rank " << rank;
                // The fallback -1 tells a count set back to 0 from a key that was never written.
                EXPECT_EQ(store->getInt("zk", -1), 0);
                EXPECT_EQ(store->getInt("rpo", 0), 1);
            }
            ++rank;
        }
    }
}

TEST_F(Ranks, TargetsNotMetOrMetSeveralTimesOverRiseAtMostOneRank) {
    // One kill short of 10 while the head shots meet their 5: a single missed target holds the
    // promotion back.
    store->setInt("zk", 9);
    store->setInt("hk", 5);
    startScene();
    EXPECT_EQ(store->getInt("rank", 0), 1);
    EXPECT_EQ(store->getInt("money", 0), 5000000);

    // 500 is fifty times the kill target and a hundred times the head shot target, yet one start
    // gives one rank.
    store->setInt("zk", 500);
    store->setInt("hk", 500);
    startScene();
    EXPECT_EQ(store->getInt("rank", 0), 2);
    // Counters whose target is not raised keep their count: police kills stay below rank 5.
    store->setInt("pk", 3);
    meetTargets();
    // meetTargets has just overwritten pk with its target, 0, so the 3 is stored again before the
    // start.
    store->setInt("pk", 3);
    startScene();
    EXPECT_EQ(store->getInt("pk", 0), 3);
}

TEST_F(Ranks, BalancesStopAtTheLargestValueInsteadOfWrappingNegative) {
    // The true sum would pass the top by 7; the next line passes the bottom by 4.
    EXPECT_EQ(addSaturating(INT32_MAX - 3, 10), INT32_MAX);
    EXPECT_EQ(addSaturating(INT32_MIN + 1, -5), INT32_MIN);
    EXPECT_EQ(addSaturating(7, 5), 12);

    // Room for 1000 money and 2 gold is left, less than the 15000 and 5 the first promotion pays,
    // so both balances have to stop at the limit.
    store->setInt("money", INT32_MAX - 1000);
    store->setInt("gold", INT32_MAX - 2);
    meetTargets();
    startScene();
    EXPECT_EQ(store->getInt("money", 0), INT32_MAX);
    EXPECT_EQ(store->getInt("gold", 0), INT32_MAX);
    EXPECT_EQ(label("Panel/Money"), std::to_string(INT32_MAX));
}

TEST_F(Ranks, PromotionPanelShowsWhenPlayBeginsOnceAndStatisticsOpenAndClose) {
    meetTargets();
    startScene();
    // This reference belongs to the first scene. After the next startScene the component is
    // fetched anew.
    auto& panel = component<RankUpPanel>("Systems");
    panel.RankUpPanelVoid();
    EXPECT_TRUE(scene().find("RankUp")->activeSelf());
    EXPECT_EQ(label("RankUp/Title"), "Promoted to rank 2");
    EXPECT_EQ(label("RankUp/Reward"), "+15000 money   +5 gold");
    frames(1);
    // Not closed here: the next scene (the main menu) shows it with its reward all the same.
    startScene();
    // The promotion set the kill count back to 0, so this second start promotes nobody, and the
    // title still names rank 2.
    component<RankUpPanel>("Systems").RankUpPanelVoid();
    EXPECT_EQ(label("RankUp/Title"), "Promoted to rank 2");
    EXPECT_EQ(label("RankUp/Reward"), "+15000 money   +5 gold");
    component<RankUpPanel>("Systems").RankUpPanelOffVoid();
    EXPECT_FALSE(scene().find("RankUp")->activeSelf());
    frames(1);
    // The fallback is 1, so a missing key would fail here just as a flag still set would.
    EXPECT_EQ(store->getInt("rpo", 1), 0);

    // The next scene start without a promotion shows nothing.
    startScene();
    component<RankUpPanel>("Systems").RankUpPanelVoid();
    EXPECT_FALSE(scene().find("RankUp")->activeSelf());

    auto& stats = component<RankScene>("Systems");
    stats.StatisticsVoid();
    EXPECT_TRUE(scene().find("Panel")->activeSelf());
    stats.StatisticsOffVoid();
    EXPECT_FALSE(scene().find("Panel")->activeSelf());
}

}  // namespace
}  // namespace mc::test
