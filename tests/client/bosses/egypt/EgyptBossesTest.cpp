// The Egypt bosses: the stone statue's stones come out at their own size whichever shard used them last, and its
// stamp plays both of its pictures.
#include <gtest/gtest.h>

#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class EgyptBossesTest : public testing::Test, public BossRowArena {
protected:
    // The boss's stones alive now, within reach of the arena.
    std::vector<Engine::Node*> Stones() const {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 100), found);
        std::vector<Engine::Node*> nodes;
        for (IStageProjectile* projectile : found)
            nodes.push_back(&projectile->SceneObject());
        return nodes;
    }

    // Runs the skill until its stones leave, and gives them as they first are.
    std::vector<Engine::Node*> FirstStonesOf(Monster& statue, const char* skill) {
        Start(statue, skill);
        std::vector<Engine::Node*> stones;
        for (int frame = 0; frame < 200 && stones.empty(); ++frame) {
            Frames(1);
            stones = Stones();
        }
        return stones;
    }

    // Until the skill is over and every stone and shard has gone back to the pool.
    void UntilAllLanded(Monster& statue) {
        for (int frame = 0; frame < 1000 && (!statue.Action().IsIdle() || !Stones().empty()); ++frame)
            Frames(1);
        ASSERT_TRUE(Stones().empty());
    }
};

TEST_F(EgyptBossesTest, TheStoneStatuesStonesComeOutFullSizeAfterItsShardsUsedThem) {
    // A thrown stone bursts into three shards at 0.7 of its size; they share the pool with every stone of the boss.
    Monster& statue = Spawn(MonsterAIType::EgyptStoneStatueAI);
    Hero->GetNode().SetPosition({10, 4});
    Start(statue, "Projectile");
    std::vector<Engine::Node*> shards;
    for (int frame = 0; frame < 400 && shards.size() < 3; ++frame) {
        Frames(1);
        shards = Stones();
    }
    ASSERT_EQ(shards.size(), 3u);
    for (const Engine::Node* shard : shards)
        EXPECT_NEAR(shard->LocalScale().X, 0.7f, 1e-5f);
    UntilAllLanded(statue);

    const std::vector<Engine::Node*> ring = FirstStonesOf(statue, "AreaAttack");
    ASSERT_EQ(ring.size(), 16u);
    for (const Engine::Node* stone : ring) {
        EXPECT_FLOAT_EQ(stone->LocalScale().X, 1);
        EXPECT_FLOAT_EQ(stone->LocalScale().Y, 1);
    }
    UntilAllLanded(statue);

    // The next thrown stone is full size again, and so its shards are 0.7, not 0.49.
    const std::vector<Engine::Node*> thrown = FirstStonesOf(statue, "Projectile");
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_FLOAT_EQ(thrown[0]->LocalScale().X, 1);
}

TEST_F(EgyptBossesTest, TheStoneStatuesStampPlaysBothOfItsPicturesAtItsFeet) {
    Monster& statue = Spawn(MonsterAIType::EgyptStoneStatueAI);
    std::vector<Engine::Node*> pictures;
    // Lent to the pool, so that the skill takes these very ones.
    for (const char* path :
         {"Stages/AreaEffects/Egypt_BossStoneStatue_FX_A", "Stages/AreaEffects/Egypt_BossStoneStatue_FX_A2"}) {
        Engine::Node& picture = ResourcePool::Instance().InstantiateFromResource(path);
        ResourcePool::Instance().PutBackInstance(path, picture);
        pictures.push_back(&picture);
    }
    Start(statue, "AreaAttack");
    for (Engine::Node* picture : pictures) {
        EXPECT_TRUE(picture->IsActive());
        EXPECT_EQ(picture->Position(), statue.Pos());
        EXPECT_EQ(FirstTrackClip(*picture), "A");
    }
}

}  // namespace
}  // namespace Vexel
